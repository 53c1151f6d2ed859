#include "gameui/lobbyscene/stocks/StockPopup.h"

#include "ui/Toolkit.h"
#include "ui/textengine/TLFTextField.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr double PADDING = 10;
/// The close button and its margins. It has a column of its own, or it would hide the end of the first lines.
constexpr double BUTTON_ROOM = 32 + 2 * PADDING;

} // namespace

void StockPopup::createChildren() {
    const auto text = make<TLFTextField>(0);
    text->setText(stockText_);
    setSize(PADDING + text->width() + BUTTON_ROOM, std::max(text->height() + 2 * PADDING, BUTTON_ROOM));

    addChild(createSymbol("settings_window_bg", width(), height()));
    placeIn(addComponent(text), area(), Anchor::LEFT, PADDING);
    addCloseButton(*this);
}

} // namespace zoltary
