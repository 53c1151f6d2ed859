/*
 * Shows one message in full and lets the player answer it. After show() has filled the fields, the
 * reply button opens an entry under the text, and sending passes its contents to
 * sendOfflineMessage() and closes it. The visibility of the reply and send buttons drives the
 * layout, so setReplyOpen() ends with onResize().
 */
#include "gameui/lobbyscene/messages/MessageView.h"

#include "gameui/lobbyscene/messages/Correspondence.h"
#include "gameui/lobbyscene/messages/MessageDateTextFormatter.h"
#include "tenura/lobby/MessagesGroupModel.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/controls/TallButton.h"
#include "ui/text/TextInput.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {
namespace {

constexpr double WIDTH = 525;
constexpr double MARGIN = 2.5;
constexpr Rect NAME_BOX{98, MARGIN, 230, 24};
constexpr Rect DATE_BOX{332.5, MARGIN, 190, 24};
// The width is 525 - 2 * 2.5 = 520, of which the scroll bar's room leaves 510 for a line of text.
constexpr Rect TEXT_BOX{MARGIN, 97, WIDTH - 2 * MARGIN, 175};
constexpr double SCROLL_BAR_ROOM = 10;
constexpr uint32_t BORDER_COLOR = 0xCCCCCC;

} // namespace

void MessageView::createChildren() {
    setWidth(WIDTH);
    picture_ = addComponent(make<PlayerAvatarView>());
    picture_->setPosition(MARGIN, MARGIN);
    name_ = addChild(boldLabel("", 14, 0x000000));
    name_->keepIn(NAME_BOX, Anchor::LEFT);
    date_ = addChild(regularLabel("", 14, 0x000000));
    date_->keepIn(DATE_BOX, Anchor::RIGHT);
    // The text area must exist first, since the reply entry is placed below it and the send button
    // below the entry.
    createTextArea();
    createReplyInput();

    closeButton = addComponent(tallButton(textKey("closeButtonLabel")));
    deleteButton = addComponent(tallButton(textKey("deleteButtonLabel")));
    replyButton = addComponent(tallButton(textKey("replyButtonLabel")));
    sendButton = addComponent(tallButton(textKey("sendButtonLabel")));
    placeBelow(sendButton, replyInput_, MARGIN, 1);
}

void MessageView::createTextArea() {
    textArea_ = addComponent(ScrollContainer::withStandardBar(TEXT_BOX.width, TEXT_BOX.height));
    textArea_->setPosition(TEXT_BOX.x, TEXT_BOX.y);
    textArea_->setContent(make<UIComponent>());
    text_ = textArea_->content()->addChild(regularLabel("", 12, 0x000000));
    text_->wrapIn(TEXT_BOX.width - SCROLL_BAR_ROOM);
}

void MessageView::createReplyInput() {
    replyInput_ = addChild(make<TextInput>(12));
    replyInput_->setMultiline(true);
    replyInput_->textField->setWordWrap(true);
    replyInput_->textField->setBorder(BORDER_COLOR);
    replyInput_->setSize(TEXT_BOX.width, TEXT_BOX.height);
    placeBelow(replyInput_, textArea_, MARGIN, 0);
}

void MessageView::initialize() {
    onPress(replyButton, {this, &MessageView::beginReply});
    onPress(sendButton, {this, &MessageView::sendReply});
}

void MessageView::layoutChildren() {
    UIComponent::layoutChildren();
    std::vector<NodeRef> buttons{closeButton, deleteButton};
    // A hidden reply button is left out, so that it leaves no gap in the row.
    if (replyButton->visible())
        buttons.emplace_back(replyButton);
    placeRow(buttons, MARGIN, {TEXT_BOX.x, 0, TEXT_BOX.width, TEXT_BOX.y - MARGIN}, Anchor::BOTTOM_RIGHT);

    // The content takes the height of the wrapped text, which gives the container the length to
    // scroll.
    textArea_->content()->setHeight(text_->height());
    // The panel ends below the send button while a reply is open, otherwise below the text.
    setHeight((sendButton->visible() ? sendButton->bottom() : textArea_->bottom()) + MARGIN);
    graphics().clear().fillRect(area(), 0xFFFFFF, {1, 0xEEEEEE}).strokeRect(TEXT_BOX, {1, BORDER_COLOR});
}

void MessageView::show(std::shared_ptr<MessageModel> shown, int32_t group) {
    message = std::move(shown);
    // This refers into the record, which the message member keeps alive.
    const auto& user = correspondentOf(*message, group);
    name_->setText(user ? user->getShortName() : "");
    picture_->setVisible(user != nullptr);
    if (user)
        picture_->show(user, false, false);

    text_->setText(message->message);
    textArea_->scrollBar->setPosition(0);
    textArea_->scrollBar->setVisible(false);
    std::string date = MessageDateTextFormatter::dateToString(message->sendDate);
    // The date box has one line. The break is removed and not replaced, so the time and the
    // bracket stand side by side: "14:05(1 saat önce)".
    std::erase(date, '\n');
    date_->setText(date);

    // Only a received message with a known sender can be answered; sendReply() relies on that when
    // it passes the sender on. This has to precede setReplyOpen(), whose layout reads the button's
    // visibility.
    replyButton->setVisible(user && group == MessagesGroupModel::INBOX);
    replyInput_->setText("");
    setReplyOpen(false);
}

void MessageView::setReplyOpen(bool isOpen) {
    replyInput_->setVisible(isOpen);
    sendButton->setVisible(isOpen);
    onResize();
}

void MessageView::beginReply() {
    // Each opening starts empty, so a second press on the reply button drops the draft.
    replyInput_->setText("");
    replyInput_->setHintText(localized("textInputHint"));
    setReplyOpen(true);
}

void MessageView::sendReply() {
    // With no text nothing is sent, and the entry stays open.
    if (replyInput_->text().empty())
        return;
    sendOfflineMessage(message->sender, replyInput_->text());
    setReplyOpen(false);
}

} // namespace zoltary
