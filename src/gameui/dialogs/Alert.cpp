/*
 * Keeps a single dialog and moves it to whichever container asks a question. show() fills in the
 * text and the two actions, and a button or close() ends in answer(), which takes the dialog off
 * before it runs the chosen action. The REMOVED listener empties both actions, so they last only
 * as long as the question is shown.
 */
#include "gameui/dialogs/Alert.h"

#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double DIM = 0.3;
constexpr double TEXT_MARGIN = 40;
constexpr double TEXT_TOP = 50;
constexpr double TEXT_HEIGHT = 165;
constexpr double BUTTON_SCALE = 1.5;
constexpr double BUTTON_GAP = 30;
constexpr double BUTTON_MARGIN = 25;

} // namespace

Alert& Alert::instance() {
    static auto& alert = *new std::shared_ptr(make<Alert>());
    return *alert;
}

Alert& Alert::show(UIComponent& instanceToAdd, const std::string& text, Action callBack,
                   Action cancelCallback) {
    // Added before the new actions are stored: if the dialog still hangs in another container, the
    // move removes it there, and forgetActions() would wipe actions set earlier.
    Alert& alert = *instanceToAdd.addComponent(share(instance()));
    alert.message_->setText(text);
    alert.callBack_ = std::move(callBack);
    alert.cancelCallback_ = std::move(cancelCallback);
    centreIn(alert, instanceToAdd.area());
    return alert;
}

void Alert::createChildren() {
    drawDimLayer(*this, DIM);
    const auto background = addChild(createPicture("res/tenura/ui/game/lose_popup/background.png"));
    addChild(createPicture("res/tenura/ui/game/lose_popup/background_2.png"));
    // The size comes from the picture and has to be set before width() and area() are used for the
    // layout below.
    setSize(background->width(), background->height());

    const Rect textArea{TEXT_MARGIN, TEXT_TOP, width() - 2 * TEXT_MARGIN, TEXT_HEIGHT};
    message_ = addChild(boldLabel("", 24, 0x5A3512));
    message_->wrapIn(textArea.width, textArea.height, TextAlign::Center);
    message_->keepIn(textArea);

    const auto okButton = addAnswerButton("okButton", "alertOkButton");
    const auto cancelButton = addAnswerButton("noButton", "alertCancelButton");
    placeRow({okButton, cancelButton}, BUTTON_GAP, inset(area(), BUTTON_MARGIN), Anchor::BOTTOM);
    // The buttons are made once for all questions, so the action is looked up at the press and not
    // when the listener is added.
    onPress(okButton, {this, [this] { answer(callBack_); }});
    onPress(cancelButton, {this, &Alert::close});
    addCloseButton(*this, {this, &Alert::close});
}

std::shared_ptr<SpriteButton> Alert::addAnswerButton(const std::string& symbol, std::string_view labelKey) {
    auto button = addComponent(make<SpriteButton>(symbol, textKey(labelKey), boldFormat(14, 0xFFFFFF)));
    button->setScale(BUTTON_SCALE);
    return button;
}

void Alert::initialize() {
    addEventListener(REMOVED, {this, &Alert::forgetActions});
}

// The action is a copy: the removal forgets the original, and the action may well ask the next question.
void Alert::answer(Action action) {
    removeFromParent();
    if (action)
        action();
}

void Alert::forgetActions(const Event& removal) {
    // Removals of nodes inside the dialog can reach this listener too, and must not cost the
    // question its actions.
    if (removal.target() == this)
        callBack_ = cancelCallback_ = nullptr;
}

} // namespace zoltary
