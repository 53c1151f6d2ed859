/*
 * Draws a square in the local user's chat colour that opens and closes a column of swatches above
 * it. A choice is stored in the user data, redrawn from there and then sent as a packet. The
 * redraw is the same routine that answers "updateUserInfo", so a choice made here and a change
 * from elsewhere take one path. That routine also switches the control off when the user is no
 * VIP.
 */
#include "gameui/dialogs/ColorPicker.h"

#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"
#include "tenura/user/TypingColors.h"
#include "tenura/user/UserDataManager.h"
#include "ui/components/Chores.h"
#include "ui/components/Placement.h"

namespace zoltary {
namespace {

constexpr double SWATCH_WIDTH = 50;
constexpr double SWATCH_GAP = 5;
constexpr double CORNER = 6;
constexpr Stroke RIM{2, 0x003B4E};

} // namespace

void ColorPicker::describeClass(ClassBuilder<ColorPicker>& type) {
    type.injected(&ColorPicker::connectionManager)
        .injected(&ColorPicker::typingColorPacket, "typingColorPacket");
}

ColorPicker::ColorPicker(Link<UserDataManager> userDataManager, bool isFullScreen)
    : userDataManager_(std::move(userDataManager)) {
    width_ = SWATCH_WIDTH;
    height_ = isFullScreen ? 40 : 20;
}

void ColorPicker::createChildren() {
    square_ = addChild(make<Sprite>());
    column_ = make<Sprite>();
    for (int32_t index = 0; TypingColors::contains(index); ++index) {
        const auto swatch = column_->addChild(make<Sprite>());
        drawSwatch(*swatch, TypingColors::colors[index]);
        // Negative y stacks the swatches upwards: at height 20 they sit at -25, -50, -75, and at
        // height 40 at -45, -90.
        swatch->setY(-(index + 1) * (height() + SWATCH_GAP));
        onPress(swatch, {this, [this, index] { choose(index); }});
    }
}

void ColorPicker::initialize() {
    onPress(square_, {this, [this] {
                          if (column_->parent())
                              column_->removeFromParent();
                          else
                              addChild(column_);
                      }});
    describe("game", "updateUserInfo", {this, &ColorPicker::followUser});
    followUser();
}

void ColorPicker::choose(int32_t index) {
    // Both injected links are needed from here on; the check keeps later choices from injecting
    // again.
    if (!connectionManager)
        inject(*this);
    userDataManager_->localUser().typingColor = index;
    column_->removeFromParent();
    followUser();
    typingColorPacket->input = {index};
    connectionManager->send(*typingColorPacket);
}

void ColorPicker::followUser() {
    const UserData& user = userDataManager_->localUser();
    currentColor_ = TypingColors::colorOr(user.typingColor, TypingColors::colors.front());
    drawSwatch(*square_, currentColor_);
    setMouseInteraction(user.vipActive);
    setFilters(user.vipActive ? Filters{} : Filters{ColorMatrixFilter::grey()});
    // VIP status can end while the column is open, and the swatches must not stay on offer then.
    if (!user.vipActive)
        column_->removeFromParent();
}

void ColorPicker::drawSwatch(Sprite& swatch, uint32_t color) const {
    // The stroke straddles its path, so half of its width, 1, is taken off each side to keep the
    // rim inside the area.
    swatch.graphics().clear().fillRoundRect(inset(area(), RIM.width / 2), CORNER, color, RIM);
}

} // namespace zoltary
