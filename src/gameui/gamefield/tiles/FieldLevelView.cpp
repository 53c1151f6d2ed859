/*
 * Paints a tile's strip in the three colours of its group and stands the level icons on it in a
 * centred row. createChildren() paints the strip, while showLevel() and settle() both rebuild the
 * icons through buildIcons(), the first with a fall and the second at rest. The level last shown
 * is kept, so asking for it again does not restart the fall.
 */
#include "gameui/gamefield/tiles/FieldLevelView.h"

#include "platform/tween/Tween.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/Group.h"
#include "ui/components/Chores.h"

namespace zoltary {

namespace {

constexpr std::string_view BRANCH_ICON = "res/tenura/ui/game/icons/filial.png";
constexpr std::string_view HOLDING_ICON = "res/tenura/ui/game/icons/holding.png";
constexpr double ICON_GAP = 2;
constexpr double ICON_SCALE = 1.3;
constexpr double FALL_SCALE = 2;
constexpr double FALL_TIME = 0.65;
constexpr double FALL_INTERVAL = 0.1;
/// The slanted band keeps this share of the strip's width from either end.
constexpr double BAND_INSET = 1 / 3.5;

Fill shades(double height, uint32_t top, uint32_t middle, uint32_t bottom) {
    return Fill::linear({0, 0}, {0, height}, {{5 / 255.0, top}, {127 / 255.0, middle}, {1, bottom}});
}

// The icon must already stand on its slot, which is read from it before it is lifted. It stays
// hidden until its delay has passed, so waiting icons do not hang above the strip.
void dropOnItsPlace(DisplayNode& icon, double delay) {
    const Point slot = icon.position();
    icon.setVisible(false);
    icon.setScale(FALL_SCALE);
    icon.setPosition(slot - Point{icon.width() / 2, icon.height()});
    Tween::to(icon, FALL_TIME,
              {.x = slot.x,
               .y = slot.y,
               .scale = ICON_SCALE,
               .delay = delay,
               .ease = Ease::BounceOut,
               .onStart = {&icon, [&icon] { icon.setVisible(true); }}});
}

} // namespace

FieldLevelView::FieldLevelView(const Field& fieldData, double width, double height) : fieldData_(fieldData) {
    width_ = width;
    height_ = height;
}

void FieldLevelView::createChildren() {
    const Group& group = *fieldData_.group;
    // At a width of 70 the inset is 20, so the slanted edge runs from x = 50 at the top to x = 20
    // at the bottom.
    const double inset = width_ * BAND_INSET;
    graphics()
        .fillRect(area(), shades(height_, group.color, group.color2, group.color3))
        .fillPolygon({{width_, 0}, {width_ - inset, 0}, {inset, height_}, {width_, height_}},
                     shades(height_, group.color3, group.color2, group.color));
}

void FieldLevelView::showLevel(int level) {
    if (level == currentLevel_)
        return;
    currentLevel_ = level;
    buildIcons(true);
}

void FieldLevelView::buildIcons(bool animated) {
    // The strip is painted on graphics() and not on a child, so it stays.
    removeChildren();
    const bool isHolding = currentLevel_ == Field::maxLevel;
    // The top level shows one holding icon in place of the branches, and level 0 shows none.
    const int count = isHolding ? 1 : currentLevel_;
    for (int k = 0; k < count; ++k) {
        const auto icon = addChild(createPicture(isHolding ? HOLDING_ICON : BRANCH_ICON));
        const double pitch = icon->width() + ICON_GAP;
        icon->setScale(ICON_SCALE);
        icon->setPosition((width_ - count * pitch) / 2 + k * pitch, (height_ - icon->height()) / 2);
        if (animated)
            dropOnItsPlace(*icon, k * FALL_INTERVAL);
    }
}

} // namespace zoltary
