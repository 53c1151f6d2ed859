#pragma once

#include "core/ioc/Context.h"
#include "platform/time/Clock.h"
#include "tenura/ConnectedTest.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/user/UserDataManager.h"

#include <gmock/gmock.h>

namespace zoltary {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real configuration with stand-ins for the screens, the lobby's tables, and English texts that show
/// their key and their arguments.
class GameStateTest : public ConnectedTest {
protected:
    static constexpr int32_t ME = 1, BORA = 2, CEM = 3, STRANGER = 77;
    static constexpr int32_t TABLE = 3, GAME = 500;
    static constexpr int32_t START_MONEY = 1'500'000;

    GameStateTest();

    void addTexts(const std::string& locale, const std::string& source);
    /// Signs "Ayşe Öz" in, and makes the other two players known.
    void enterLobby();
    /// The three of them, with the events and the log so far dropped.
    void startGame();
    void give(int32_t playerId, const std::vector<int32_t>& fields);

    /// Also one who has left.
    PlayerData& player(int32_t id) const;
    Field& field(int32_t index) const { return *Link<Field>(board->getFieldData(index)); }
    std::vector<std::string> takeLog();

    Link<GameData> game;
    Link<GameField> board;
    Link<UserDataManager> users;
};

std::vector<int32_t> indexesOf(const std::vector<Field*>& fields);

} // namespace zoltary
