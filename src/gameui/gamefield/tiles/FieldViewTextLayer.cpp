#include "gameui/gamefield/tiles/FieldViewTextLayer.h"

#include "platform/tween/Tween.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/Group.h"
#include "ui/text/Label.h"
#include "ui/text/TextUtils.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr double TEXT_SIZE = 11;
/// For Çanakkale, the longest name on an upright tile.
constexpr double SMALL_TEXT_SIZE = 9;
constexpr int SMALL_NAME_FIELD = 3;
constexpr GlowFilter OUTLINE{.color = 0xFFFFFF, .blurX = 2, .strength = 5};
constexpr double COUNT_TIME = 0.5;

std::string tileName(const Field& field) {
    std::string name = field.name();
    // The two transport fields that stand upright have no room for two words side by side.
    if (field.index == 5 || field.index == 25)
        std::ranges::replace(name, ' ', '\n');
    return name;
}

} // namespace

void FieldViewTextLayer::createChildren() {
    const uint32_t color = fieldData_.group->color;
    const Caption name = Caption::computed([&field = fieldData_] { return tileName(field); }).inCapitals();
    const double nameSize = fieldData_.index == SMALL_NAME_FIELD ? SMALL_TEXT_SIZE : TEXT_SIZE;
    nameText_ = addChild(boldLabel(name, nameSize, color, OUTLINE));
    nameText_->applyFormat({.align = TextAlign::Center});
    priceText_ = addChild(fixedLabel("0", TEXT_SIZE, color, OUTLINE));
}

void FieldViewTextLayer::relayout(double width, double height) {
    setSize(width, height);
    nameText_->keepIn(area(), Anchor::TOP);
    priceText_->keepIn(area(), Anchor::BOTTOM);
}

int32_t FieldViewTextLayer::price() const {
    return fieldData_.owner() ? fieldData_.getStayingPrice() : fieldData_.getBuyPrice();
}

void FieldViewTextLayer::updateData() {
    Tween::cancel(*this);
    if (viewValue != price())
        Tween::number(*this, COUNT_TIME, viewValue, price(), [this](double value) { showPrice(value); });
}

void FieldViewTextLayer::settle() {
    Tween::cancel(*this);
    showPrice(price());
}

void FieldViewTextLayer::showPrice(double value) {
    viewValue = value;
    priceText_->setText(moneyText(static_cast<int32_t>(value)));
}

} // namespace zoltary
