/*
 * Shows a row of status icons for one user, driven by a table that ties each picture to a flag and
 * an expiry date in UserData. show() and the bus event both lead to refresh(), which sets the look
 * of the icons and asks for a new layout. Hovering over an icon brings up one shared hint with the
 * expiry date, which follows the pointer until it leaves the icon.
 */
#include "ui/user/PlayerStatusPanel.h"

#include "core/broadcasting/Bus.h"
#include "platform/device/Device.h"
#include "tenura/user/UserData.h"
#include "ui/components/Chores.h"
#include "ui/components/ClickEvent.h"
#include "ui/effects/GlowOver.h"
#include "ui/text/Label.h"

#include <algorithm>

namespace zoltary {
namespace {

// The members are pointers into UserData, so the same code can read a different flag and date for
// each icon.
struct Status {
    std::string_view picture;
    bool UserData::*active;
    double UserData::*expiry;
};

// icons_ uses the same indices, and the layout places the icons from left to right in this order.
constexpr std::array<Status, 3> STATUSES{{
    {"res/tenura/ui/lobby/header/icons/bonus.png", &UserData::bonusActive, &UserData::bonusExpiredDate},
    {"res/tenura/ui/lobby/header/icons/mafia.png", &UserData::mafiaActive, &UserData::mafiaExpiredDate},
    {"res/tenura/ui/lobby/header/icons/vip.png", &UserData::vipActive, &UserData::vipExpiredDate},
}};

constexpr double GAP = 12;

std::shared_ptr<UIComponent> createIcon(const Status& status) {
    auto icon = make<UIComponent>();
    const auto picture = icon->addChild(createPicture(status.picture));
    picture->setFilters({GlowFilter{.color = 0xFFFFFF, .alpha = 0.8, .blurX = 2.25, .strength = 4}});
    icon->setSize(picture->width(), picture->height());
    icon->setEffect(make<GlowOver>(0xFFFF00));
    return icon;
}

} // namespace

void PlayerStatusPanel::createChildren() {
    for (size_t index = 0; index < icons_.size(); ++index) {
        const Status& status = STATUSES[index];
        const auto& icon = icons_[index] = addComponent(createIcon(status));
        icon->setVisible(userData_ && *userData_.*status.active);
        // The reference to status outlives the handler because the table is static. Icons stay
        // hidden until there is a user, so userData_ is set when a hint is asked for.
        icon->addEventListener(ClickEvent::MouseOver,
                               {this, [this, &status] { showHint(*userData_.*status.expiry); }});
        icon->addEventListener(ClickEvent::MouseOut, {this, [this] { removeChild(hint_); }});
    }
}

void PlayerStatusPanel::initialize() {
    setMouseEnabled(false);
    addEventListener(PointerEvent::MOUSE_MOVE, {this, &PlayerStatusPanel::moveHint});
    describe("game", "updateUserInfo", {this, &PlayerStatusPanel::refresh});
}

void PlayerStatusPanel::layoutChildren() {
    UIComponent::layoutChildren();
    width_ = 0;
    for (const auto& icon : icons_) {
        // Hidden icons leave no hole. Two visible ones 20 wide stand at 0 and 32, and the width
        // becomes 64, with the last gap included.
        if (!icon->visible())
            continue;
        icon->setX(width_);
        width_ += icon->width() + GAP;
        height_ = std::max(height_, icon->height());
    }
    // A second pass, because the greatest height is known only after the first; it lines the icons
    // up at the bottom.
    for (const auto& icon : icons_)
        icon->setY(height_ - icon->height());
}

void PlayerStatusPanel::show(std::shared_ptr<UserData> userData) {
    // A null user keeps the previous one and only refreshes the icons.
    if (userData)
        userData_ = std::move(userData);
    refresh();
}

void PlayerStatusPanel::refresh() {
    if (!userData_)
        return;
    for (size_t index = 0; index < icons_.size(); ++index) {
        const bool active = *userData_.*STATUSES[index].active;
        UIComponent& icon = *icons_[index];
        icon.setMouseInteraction(active);
        // With isHideIcons_ off, an inactive status stays in the row, grey and without a reaction
        // to the pointer.
        icon.setVisible(active || !isHideIcons_);
        icon.setFilters(active ? Filters{} : Filters{ColorMatrixFilter::grey()});
    }
    onResize();
}

void PlayerStatusPanel::showHint(double expiry) {
    if (!hint_)
        hint_ = boldLabel({}, 12, 0xFFFFFF, outlineGlow());
    const Device& device = Device::instance();
    hint_->setText(localized("expiredDateHint") + device.dayOf(expiry) + " " + device.timeOfDay(expiry));
    addChild(hint_);
    // Placed at once, since the next pointer move may be long in coming.
    moveHint();
}

void PlayerStatusPanel::moveHint() {
    // Pointer moves also arrive while no hint is shown.
    if (contains(hint_))
        hint_->setPosition(pointerPosition() + Point{10, 0});
}

} // namespace zoltary
