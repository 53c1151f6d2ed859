/*
 * Builds a box for writing offline messages to one user: the addressee's name, a multi-line entry
 * that scrolls, and a send button. show() stores the user and empties the entry, and send() passes
 * that user and the entered text on. Both work on controls made by createChildren(), and send()
 * relies on the user that show() stored. After each change of the text followText() fits the entry
 * to its content and updates the scroll bar.
 */
#include "gameui/lobbyscene/sendMessageBox/SendMessageBox.h"

#include "gameui/lobbyscene/messages/Correspondence.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/text/TextInput.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr Rect TEXT_AREA{20, 65, 650, 200};
constexpr double TEXT_PADDING = 6;
constexpr double SCROLL_BAR_ROOM = 10;
constexpr double ADDRESSEE_WIDTH = 560;

} // namespace

void SendMessageBox::createChildren() {
    setSize(690, 325);
    createBackground();
    const auto ground = addChild(createPicture("res/tenura/ui/lobby/chat/text_background.png"));
    ground->setPosition(TEXT_AREA.x, TEXT_AREA.y);
    createTextArea();

    const auto caption = addChild(fixedLabel("Kime:", 14, 0x999999));
    placeAbove(caption, ground, 5, 0);
    addressee_ = addChild(boldLabel("", 14, 0xCCCCCC));
    addressee_->keepIn({caption->right() + 5, caption->y(), ADDRESSEE_WIDTH, caption->height()},
                       Anchor::LEFT);

    const auto sendButton = addComponent(
        make<SpriteButton>("send_message_button_bg", textKey("sendButtonLabel"), boldFormat(12, 0xFFFFFF)));
    sendButton->setScale(2);
    placeBelow(sendButton, ground, 10, 1);
    onPress(sendButton, {this, &SendMessageBox::send});
    addCloseButton(*this);
}

void SendMessageBox::createBackground() {
    const auto cut = addChild(make<Sprite>());
    centreX(cut->addChild(createSymbol("background")), area());
    cut->setClip(area());
    // Shaded, so that the grey captions can be read and the box stands out from the window.
    addChild(make<Sprite>())->graphics().fillRoundRect(area(), 3, {0x00121A, 0.55}, {2.5, 0xFCB23B});
}

void SendMessageBox::createTextArea() {
    const Rect box = inset(TEXT_AREA, TEXT_PADDING);
    scroller_ = addComponent(ScrollContainer::withStandardBar(box.width, box.height));
    scroller_->setPosition(box.x, box.y);
    scroller_->setContent(make<UIComponent>());
    input_ = scroller_->content()->addChild(make<TextInput>(22));
    input_->setMultiline(true);
    input_->textField->setWordWrap(true);
    input_->setTextColor(0xFFFFFF);
    // Narrower than the scroller by 10, which leaves room for the scroll bar beside the text.
    input_->setWidth(box.width - SCROLL_BAR_ROOM);
    showHint();
}

void SendMessageBox::initialize() {
    input_->addEventListener(Event::CHANGE, {this, &SendMessageBox::followText});
    // The hint is set as a string that is already localized, so it has to be fetched again when
    // the locale changes.
    onLocaleChange({this, &SendMessageBox::showHint});
}

void SendMessageBox::show(std::shared_ptr<UserData> addressee) {
    user = std::move(addressee);
    addressee_->setText(user->userName);
    clearInput();
}

void SendMessageBox::showHint() {
    input_->setHintText(localized("textInputHint"));
}

void SendMessageBox::clearInput() {
    input_->setText("");
    // Called directly, so that the height and the scroll bar are reset without relying on a CHANGE
    // event for text set by code.
    followText();
}

void SendMessageBox::followText() {
    const TextField& field = *input_->textField;
    // Never lower than the area, so that a press anywhere in it starts the entry.
    const double needed = std::max(scroller_->height(), field.textHeight() + 2 * TextField::GUTTER);
    // The entry and the content around it get the same height. In a scroller 188 high, a text that
    // needs 250 makes both 250 and shows the bar; one that needs 100 leaves them at 188 and hides
    // it.
    input_->setHeight(needed);
    scroller_->content()->setHeight(needed);
    scroller_->scrollBar->setVisible(needed > scroller_->height());
    // Only a caret at the very end moves the view, so that an edit further up does not make the
    // text jump.
    if (field.caretIndex() == field.length())
        scroller_->scrollBar->setPosition(1);
}

void SendMessageBox::send() {
    if (input_->text().empty())
        return;
    sendOfflineMessage(user, input_->text());
    // The entry is emptied after its text has been passed on. The user stays set, so the next
    // message goes to the same one.
    clearInput();
}

} // namespace zoltary
