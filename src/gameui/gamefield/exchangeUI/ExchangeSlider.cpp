/*
 * Keeps a whole amount between 0 and moneyValue_ that can be set by knob or by keyboard. Both ways
 * end in showAmount(), which updates the stored amount, the knob and the field together, so that
 * they agree. A change of the limit starts again from 0 the same way.
 */
#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"

#include "ui/Toolkit.h"
#include "ui/controls/Slider.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr double SLIDER_LENGTH = 90;
constexpr double FULL_SCREEN_SCALE = 1.5;
constexpr Size VALUE_FIELD{85, 23};
constexpr double LABEL_WIDTH = 46;
/// Half the knob, which stands out at either end of the bar.
constexpr double KNOB_OVERHANG = 8;

} // namespace

void ExchangeSlider::createChildren() {
    setMouseEnabled(false);
    labelText = addChild(boldLabel(firstLabel_, 11, 0x333333));
    labelText->fitWidth(LABEL_WIDTH);

    const auto bar = Style::of({"fullBackground=@res/textures/ui/slider/fullBg.png",
                                "emptyBackground=@res/textures/ui/slider/emptyBg.png",
                                "slider=@res/textures/ui/slider/slider.png"});
    // The slider runs from 0 to 1, as a share of the limit, so a new limit needs no new slider.
    slider = addComponent(make<Slider>(bar, 0, 1, SLIDER_LENGTH));

    valueText = addChild(make<TextField>());
    valueText->applyFormat(boldFormat(16, 0x003B4E).with({.align = TextAlign::Center}));
    valueText->setSize(VALUE_FIELD.width, VALUE_FIELD.height);
    valueText->setBackground(0xFFFFFF);
    valueText->setBorder(0x999999);
    valueText->setInput(true);
    // followTyping() relies on this: it turns a character into its value by subtracting '0'.
    valueText->setRestrict("0-9");
    valueText->setText("0");
}

void ExchangeSlider::initialize() {
    slider->addEventListener(Slider::UPDATE, {this, &ExchangeSlider::followKnob});
    slider->addEventListener(Event::CHANGE, {this, &ExchangeSlider::followKnob});
    valueText->addEventListener(Event::CHANGE, {this, &ExchangeSlider::followTyping});
    // Otherwise digits typed before the first 0 would come out ten times too large.
    valueText->addEventListener(PointerEvent::CLICK, {this, [this] {
                                                          if (amount_ == 0)
                                                              valueText->setSelection(0, 1);
                                                      }});
}

void ExchangeSlider::layoutChildren() {
    UIComponent::layoutChildren();
    // The label keeps its size while the slider grows. At scale 1 the bar starts at 46 + 8 = 54
    // and the width is 54 + 98 = 152. At 1.5 it starts at 58 and the width is 58 + 147 = 205.
    const double scale = slider->scaleX();
    const Rect row{0, VALUE_FIELD.height + 1, LABEL_WIDTH, slider->height() * scale};
    placeIn(labelText, row, Anchor::RIGHT);
    slider->setPosition(row.right() + KNOB_OVERHANG * scale, row.y);
    setSize(slider->x() + (SLIDER_LENGTH + KNOB_OVERHANG) * scale, row.bottom());
    // Placed last, because it is centred over the width that was just set.
    placeIn(valueText, area(), Anchor::TOP);
}

void ExchangeSlider::fsMode() {
    slider->setScale(FULL_SCREEN_SCALE);
    onResize();
}

void ExchangeSlider::setValue(int32_t limit) {
    moneyValue_ = std::max(limit, 0);
    showAmount(0, 0);
}

void ExchangeSlider::followKnob() {
    // The slider reports every release on the screen. A typed amount must not be rounded through it then.
    if (const double position = slider->getPosition(); position != knobPosition_)
        showAmount(static_cast<int32_t>(moneyValue_ * position), moneyValue_ > 0 ? position : 0);
}

void ExchangeSlider::followTyping() {
    // The limit is applied after each digit, so a long input can't overflow: with a limit of 500,
    // typing 999 goes 9, 99, 500. An empty field counts as 0.
    int64_t amount = 0;
    for (const char digit : valueText->text())
        amount = std::min<int64_t>(amount * 10 + (digit - '0'), moneyValue_);
    // An amount above 0 means a limit above 0, so the division is never by zero.
    showAmount(static_cast<int32_t>(amount), amount > 0 ? static_cast<double>(amount) / moneyValue_ : 0);
}

void ExchangeSlider::showAmount(int32_t amount, double position) {
    amount_ = amount;
    // Stored before the slider moves, since followKnob() compares against it.
    knobPosition_ = position;
    slider->setPosition(position);
    // An unchanged text is left alone, which keeps the caret where the player is typing. "007" is
    // rewritten as "7", with the caret at the end.
    if (const std::string digits = std::to_string(amount); digits != valueText->text()) {
        valueText->setText(digits);
        valueText->setSelection(valueText->length(), valueText->length());
    }
}

} // namespace zoltary
