#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Link.h"

namespace zoltary {

class FieldAnimController;
class Label;
class PlayerAvatarView;
class PlayerData;

/// A player's picture, colour, name, money and capital. It reads them afresh in every frame.
class PlayerCard : public Sprite {
public:
    static constexpr Size SIZE{77, 127};

    PlayerCard(PlayerData& playerData, bool isMyProfile);

    double width() const override { return SIZE.width; }
    double height() const override { return SIZE.height; }

    /// The running border that marks the player on turn.
    void showAnim();
    void hideAnim();
    /// Whether the card is offered for picking.
    bool selected() const { return !filters().empty(); }
    void setSelected(bool selected);
    void destroy();

    const Link<PlayerData> playerData;

protected:
    void construct() override;

private:
    void addPicture();
    void addTexts();
    void refresh();
    void onLeave();
    void showProfile(const Event& press);

    bool isMyProfile_;
    bool leavedState_ = false;
    int32_t currentMoney_ = 0;
    int32_t currentCapital_ = 0;
    std::shared_ptr<FieldAnimController> anim_;
    std::shared_ptr<PlayerAvatarView> playerAvatar_;
    std::shared_ptr<Label> nameText_;
    std::shared_ptr<Label> moneyInfo_;
    std::shared_ptr<Label> capitalInfo_;
};

} // namespace zoltary
