/*
 * Puts two choices to the player and runs the command stored for the one that is pressed.
 * setStatus() stores two functions and passes the labels to offer(), which enables both buttons
 * and shows the panel.
 */
#include "gameui/gamefield/controls/DuoController.h"

#include "ui/Toolkit.h"

namespace zoltary {

void DuoController::createChildren() {
    setMouseEnabled(false);
    setWidth(200);
    button1 = buttons_.add(*this, "pay");
    button2 = buttons_.add(*this, "escape");
    // The lambda reads choice1_ at the press, so a later setStatus() changes what the button does
    // without a new handler.
    onPress(button1, {this, [this] { choice1_(); }});
    onPress(button2, {this, [this] { choice2_(); }});
}

void DuoController::offer(const std::string& label1, const std::string& label2) {
    button1->setLabel(label1);
    button2->setLabel(label2);
    button1->setDisabled(false);
    button2->setDisabled(false);
    setVisible(true);
}

void DuoController::fsMode() {
    arrangement_ = Arrangement::Row;
    buttons_.stretch(PanelButtons::FULL_SCREEN);
    onResize();
}

void DuoController::linearLayout() {
    arrangement_ = Arrangement::Column;
    buttons_.stretch(PanelButtons::ONE_COLUMN);
    onResize();
}

void DuoController::layoutChildren() {
    UIComponent::layoutChildren();
    if (arrangement_ == Arrangement::Centred) {
        // Here the width stays at the 200 set in createChildren(). The other arrangements replace
        // it with the extent of the buttons.
        setHeight(buttons_.arrange(1, (width() - button1->width()) / 2).height);
    } else {
        const Size pair = buttons_.arrange(arrangement_ == Arrangement::Row ? 2 : 1);
        setSize(pair.width, pair.height);
    }
}

} // namespace zoltary
