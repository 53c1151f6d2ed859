/*
 * Keeps a panel's buttons in the order they were added, and applies stretch, label size and grid
 * position to the whole list.
 */
#include "gameui/gamefield/controls/PanelButtons.h"

#include "ui/Toolkit.h"

#include <algorithm>

namespace zoltary {

std::shared_ptr<SpriteButton> PanelButtons::add(UIComponent& panel, Caption label) {
    const auto button =
        make<SpriteButton>("game_chat_button", std::move(label), boldFormat(LABEL_SIZE, 0x5A3512));
    button->disabledColor = 0xB5B0A6;
    return buttons_.emplace_back(panel.addComponent(button));
}

void PanelButtons::stretch(Size scale) {
    for (const auto& button : buttons_)
        button->scaleBackground(scale.width, scale.height);
}

void PanelButtons::enlargeLabels(double factor) {
    // Counted from LABEL_SIZE and not from the present size, so repeated calls don't add up.
    for (const auto& button : buttons_)
        button->labelView->setFontSize(LABEL_SIZE * factor);
}

Size PanelButtons::arrange(int perRow, double left) {
    Size extent;
    for (int index = 0; const auto& button : buttons_) {
        // With two per row, index 3 gives row 1, column 1. The row comes first because the next
        // line advances the index.
        const int row = index / perRow;
        const int column = index++ % perRow;
        button->setPosition(left + column * (button->width() + GAP), row * (button->height() + GAP));
        // The last row may be short, so the width is the greatest right edge so far.
        extent = {std::max(extent.width, button->right()), button->bottom()};
    }
    return extent;
}

} // namespace zoltary
