/*
 * Extends a text entry with sending by Enter and with a picker for smiles. Key and press listeners
 * sit on the stage, so they also run for events elsewhere, and each handler decides whether the
 * event concerns this entry. A press goes through two stages: a listener on the button or picker
 * may set pressKeepsFocus_, and afterPress() then restores the focus or accepts its loss.
 */
#include "gameui/chat/ChatInput.h"

#include "core/broadcasting/Bus.h"
#include "platform/display/Stage.h"
#include "tenura/config/Texts.h"
#include "ui/components/Chores.h"
#include "ui/textengine/SmilesViewControll.h"

#include <utility>

namespace zoltary {

namespace {

/// After TextInput's own listener on the stage, which drops the focus.
constexpr int LAST = -1;

} // namespace

void ChatInput::construct() {
    TextInput::construct();
    readHint();
    onLocaleChange({this, &ChatInput::readHint});
    textField->addEventListener(FocusEvent::FOCUS_IN, {this, [this] { isTyping_ = true; }});
    Stage::instance().addEventListener(KeyEvent::KEY_DOWN, {this, &ChatInput::onKeyDown});
    onPress(Stage::instance(), {this, &ChatInput::afterPress}, LAST);
}

void ChatInput::send() {
    if (text().empty())
        return;
    sender_(text());
    setText({});
}

void ChatInput::insertSmile(const std::string& code) {
    // Read before setFocus(), whose FOCUS_IN sets isTyping_ and would make every insertion look
    // like one at the caret.
    const bool atCaret = isTyping_;
    Stage::instance().setFocus(textField.get());
    if (!atCaret)
        textField->setSelection(textField->length(), textField->length());
    textField->replaceSelectedText(code);
    // Tells the listeners of the field about text that was not typed.
    textField->dispatchEvent(Event::CHANGE);
}

void ChatInput::useSmiles(NodeRef button, NodeRef picker) {
    for (const NodeRef& node : {button, picker})
        onPress(node, {this, [this] { pressKeepsFocus_ = true; }});

    // A raw pointer, because a shared one held by the window's own listener would keep the window
    // alive.
    DisplayNode* const window = &*picker;
    window->addEventListener(PointerEvent::ROLL_OUT, {window, &DisplayNode::removeFromParent});
    window->addEventListener(SmilesViewControll::SELECT_SMILE,
                             {this, [this, window](const DataBusEvent& smile) {
                                  window->removeFromParent();
                                  insertSmile(smile.data);
                              }});
}

bool ChatInput::isOnScreen() const {
    // A node can be visible itself and still be hidden by a parent, so the whole chain is checked.
    for (const DisplayNode* node = this; node; node = node->parent()) {
        if (!node->visible())
            return false;
    }
    return stage() != nullptr;
}

void ChatInput::readHint() {
    setHintText(localized("textInputHint"));
}

void ChatInput::onKeyDown(const KeyEvent& event) {
    if (event.keyCode != KeyEvent::ENTER || !isOnScreen())
        return;
    // The key's target, and not the present focus: the other entry may have closed itself on this very key.
    const auto* field = dynamic_cast<const TextField*>(event.target());
    // Sends when the key went to no input field or to this one; Enter in another input field is
    // left to that field.
    if (!field || !field->isInput() || field == textField.get())
        send();
}

void ChatInput::afterPress() {
    // The exchange stands first so that the flag is reset even when the player was not typing;
    // otherwise it would carry over to a later press.
    if (std::exchange(pressKeepsFocus_, false) && isTyping_)
        Stage::instance().setFocus(textField.get());
    isTyping_ = textField->hasFocus();
}

} // namespace zoltary
