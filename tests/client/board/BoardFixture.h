#pragma once

#include "client/support/Nodes.h"
#include "core/CoreTest.h"
#include "core/broadcasting/Bus.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "support/FakeAudio.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"

namespace zoltary {

/// The board layer alone on a phone's stage, with the real resource pack and no server: the test sets the
/// game state itself. One unit is one pixel, so the board's coordinates are the screen's.
class BoardFixture : public CoreTest {
protected:
    static constexpr double FRAME_RATE = 18;

    BoardFixture();

    /// Three players, of whom the first is the local one. Below turn 2 the game opens with the deal-in.
    void showGame(int turn = 5);
    /// What the game scene does when it is left.
    void leaveGame();

    PlayerData& player(int slot) const { return *game->playersList.at(slot); }
    Field& field(int index) const { return *board->getFieldData(index); }
    FieldViewBase& tile(int index) const { return layer->gameFieldView->tileAt(index); }
    void give(int slot, const std::vector<int>& fields);
    /// What the notice of a roll does.
    void roll(int slot, int steps);
    /// The finger stays down.
    void press(int index);
    void lift() { stage.pointerUp(finger_); }
    /// Counts that event of the game in `heard`.
    void listen(const std::string& type);

    /// The colour of each outlined tile.
    std::map<int, uint32_t> outlines() const;
    std::vector<int> outlined() const;

    Stage& stage = Stage::instance();
    FakeAudio audio;
    const std::shared_ptr<GameField> board = make<GameField>();
    const std::shared_ptr<GameData> game = make<GameData>();
    std::shared_ptr<GameFieldLayer> layer;
    std::map<std::string, int> heard;

private:
    Point finger_;
};

} // namespace zoltary
