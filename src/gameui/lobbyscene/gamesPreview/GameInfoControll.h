#pragma once

#include "platform/events/Link.h"
#include "tenura/core/GameInfo.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class UserDataManager;

/// The tile of one running game: its number, the observe button and the players' pictures.
class GameInfoControll : public UIComponent {
public:
    /// Bubbles, after a press on the observe button.
    static constexpr std::string_view SELECT = "select";

    GameInfoControll(GameInfo gameInfoData, Link<UserDataManager> userDataManager)
        : gameInfoData(std::move(gameInfoData)), userDataManager_(std::move(userDataManager)) {}

    const GameInfo gameInfoData;

protected:
    void createChildren() override;

private:
    std::shared_ptr<UIComponent> createPlayerPicture(int32_t userId);

    Link<UserDataManager> userDataManager_;
};

} // namespace zoltary
