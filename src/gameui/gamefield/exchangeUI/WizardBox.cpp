/*
 * Gives the exchange boxes their text, two buttons and background, and passes presses on to
 * onAccept() and onCancel(), which the boxes override. addButtons() must run before the methods
 * that stretch, measure or place the buttons. A layout sets the width, takes the height from what
 * placeButtons() returns, and only then draws the box.
 */
#include "gameui/gamefield/exchangeUI/WizardBox.h"

#include "core/utils/DefaultDimension.h"
#include "platform/display/Stage.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr uint32_t INK = 0x333333;
constexpr uint32_t DISABLED_INK = 0xB5B0A6;
constexpr Stroke BORDER{1, 0xB3B3B3};
constexpr double CORNER = 7;
constexpr double BUTTON_GAP = 5;

} // namespace

void WizardBox::setVisible(bool visible) {
    UIComponent::setVisible(visible);
    // A hidden box must not keep the keyboard, for instance in a field for an amount. Focus
    // outside the box is left alone.
    if (Stage& stage = Stage::instance(); !visible && stage.focus() && contains(stage.focus()))
        stage.setFocus(nullptr);
}

void WizardBox::addButtons(Caption accept, Caption cancel, double fontSize) {
    const auto add = [&](Caption label, Handler handler) {
        const auto button =
            make<SpriteButton>("game_chat_button", std::move(label), boldFormat(fontSize, INK));
        button->disabledColor = DISABLED_INK;
        onPress(button, std::move(handler));
        return addComponent(button);
    };
    // Lets presses beside the buttons through to what lies below. A box that must block them has
    // to enable the mouse again after this call.
    setMouseEnabled(false);
    acceptButton = add(std::move(accept), {this, &WizardBox::onAccept});
    cancelButton = add(std::move(cancel), {this, &WizardBox::onCancel});
}

std::shared_ptr<Label> WizardBox::addInfoText(Caption text, double width, double maxHeight) {
    const auto label = addChild(boldLabel(std::move(text), 16, INK));
    label->wrapIn(width, maxHeight, TextAlign::Center);
    return label;
}

void WizardBox::stretchButtons(Size scale) {
    acceptButton->scaleBackground(scale.width, scale.height);
    cancelButton->scaleBackground(scale.width, scale.height);
}

double WizardBox::buttonsWidth() const {
    return acceptButton->width() + BUTTON_GAP + cancelButton->width();
}

double WizardBox::placeButtons(double top) {
    // Only the top edge and the width matter for Anchor::TOP, so the row needs no height.
    const Rect row{0, top, width(), 0};
    if (acceptButton->visible())
        placeRow({acceptButton, cancelButton}, BUTTON_GAP, row, Anchor::TOP);
    else
        placeIn(cancelButton, row, Anchor::TOP);
    // The cancel button is placed in either case, so its bottom edge ends the row.
    return cancelButton->bottom();
}

void WizardBox::drawBox(Shades shades) {
    // The gradient spans the present height, so the size must be final by now.
    const Fill fill = Fill::linear({0, 0}, {0, height()}, {{0, shades.top}, {1, shades.bottom}});
    // The shadow is the same shape, 2 lower, and is drawn first so that it shows only below the
    // box.
    graphics()
        .clear()
        .fillRoundRect({0, 2, width(), height()}, CORNER, {0x000000, 0.2})
        .fillRoundRect(area(), CORNER, fill, BORDER);
}

void WizardBox::centreInSquare() {
    // Centring depends on the box's size, so it belongs at the end of a layout.
    centreIn(*this, {0, 0, DefaultDimension::DESIGN_SIZE, DefaultDimension::DESIGN_SIZE});
}

} // namespace zoltary
