#include "gameui/lobbyscene/tableMenu/TableMenuButton.h"

#include "ui/Toolkit.h"

namespace zoltary {

TableMenuButton::TableMenuButton(const std::string& label, bool isShowIcon)
    : SpriteButton("table_menu_button", label, boldFormat(20, 0xFFFFFF)), isShowIcon_(isShowIcon) {}

void TableMenuButton::initialize() {
    background->setScaleY(1.5);
    faceRight_ = background->width();
    if (isShowIcon_) {
        icon_ = addChild(createPicture("res/tenura/ui/lobby/menu/icons/vip.png"));
        // Gold on the selected tab's orange needs an edge.
        icon_->setFilters({outlineGlow(0x003B4E)});
    }
    setSelected(false);
}

void TableMenuButton::layoutChildren() {
    SpriteButton::layoutChildren();
    const Rect face{faceLeft_, 0, faceRight_ - faceLeft_, height()};
    if (icon_)
        placeRow({icon_, labelView}, 2, face);
    else
        centreIn(labelView, face);
}

void TableMenuButton::setSelected(bool selected) {
    selected_ = selected;
    background->gotoAndStop(selected ? 1 : 2);
}

void TableMenuButton::setFace(double left, double right) {
    faceLeft_ = left;
    faceRight_ = right;
    // The symbol's empty end must not take presses from the next tab.
    setClip(Rect{0, 0, right, height()});
    relayout();
}

} // namespace zoltary
