#pragma once

#include "gameui/gamefield/gamePopUps/GamePopup.h"

namespace zoltary {

class Bitmap;
class GameData;

/// Asks whether to give up. For a user who is still playing it stays, deaf, until the server lets him go.
class LeaveGamePopup : public GamePopup {
public:
    explicit LeaveGamePopup(GameData& gameData);

    void show();

protected:
    void createChildren() override;
    void layoutChildren() override;
    void confirm() override;

private:
    bool isPlaying() const;

    Link<GameData> gameData_;
    std::shared_ptr<Bitmap> headerIcon_;
    std::shared_ptr<Label> infoText_;
};

} // namespace zoltary
