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
constexpr GlowFilter MORTGAGED_OUTLINE{.color = 0x000000, .blurX = 2, .strength = 3};
/// How much of the group's colour the words keep: the full colour is too pale on an owner's tint.
constexpr double INK_SHARE = 0.6;
constexpr double COUNT_TIME = 0.5;

uint32_t inkOf(uint32_t color) {
    uint32_t ink = 0;
    for (const int shift : {0, 8, 16})
        ink |= static_cast<uint32_t>((color >> shift & 0xFF) * INK_SHARE) << shift;
    return ink;
}

std::string tileName(const Field& field) {
    std::string name = field.name();
    // The two transport fields that stand upright have no room for two words side by side.
    if (field.index == 5 || field.index == 25)
        std::ranges::replace(name, ' ', '\n');
    return name;
}

} // namespace

void FieldViewTextLayer::createChildren() {
    const Caption name = Caption::computed([&field = fieldData_] { return tileName(field); }).inCapitals();
    const double nameSize = fieldData_.index == SMALL_NAME_FIELD ? SMALL_TEXT_SIZE : TEXT_SIZE;
    nameText_ = addChild(boldLabel(name, nameSize, 0x000000));
    nameText_->applyFormat({.align = TextAlign::Center, .leading = -2});
    priceText_ = addChild(fixedLabel("0", TEXT_SIZE, 0x000000));
}

void FieldViewTextLayer::relayout(double width, double height) {
    setSize(width, height);
    // A tile on its side has little height, so there the labels' margins hang over the card's edges.
    const Rect box = inset(area(), width > height ? -TextField::GUTTER / 2 : 0);
    nameText_->keepIn(box, Anchor::TOP);
    priceText_->keepIn(box, Anchor::BOTTOM);
}

int32_t FieldViewTextLayer::price() const {
    return fieldData_.owner() ? fieldData_.getStayingPrice() : fieldData_.getBuyPrice();
}

void FieldViewTextLayer::applyColors() {
    const bool isShaded = fieldData_.owner() && fieldData_.mortgage();
    for (const auto& label : {nameText_, priceText_}) {
        label->setTextColor(isShaded ? 0xFFFFFF : inkOf(fieldData_.group->color));
        label->setFilters({isShaded ? MORTGAGED_OUTLINE : OUTLINE});
    }
}

void FieldViewTextLayer::updateData() {
    applyColors();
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
