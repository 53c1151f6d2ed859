/*
 * Follows a game from its start or restoration to its end, as the server announces them. A start
 * frees the table and, for its own players, opens the game scene; a restore rebuilds players and
 * board from records; and a notice about the end either takes a player out or closes the game for
 * the local one. The tests check the scene changes in their order, because a new game must first
 * leave the one still running.
 */
#include "tenura/GameStateTest.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/net/events/GameStartListeners.h"

namespace zoltary {

namespace {

class GameLifeTest : public GameStateTest {
protected:
    // A player record begins with id, money and field and ends with whether he is still playing. A
    // field record holds index, owner, level and mortgage.
    void restore(int32_t current, const std::vector<PacketValues>& players,
                 const std::vector<PacketValues>& fields = {}) {
        // The turn's end is sent as a moment on the wall clock, 14 seconds ahead, and the client
        // has to turn it into the remaining 14,000 ms.
        receive(Notice::RESTORE, {GAME + 1, Clock::instance().wallTime() + 14'000, 17, current,
                                  listOf(players), listOf(fields)});
    }

    bool isSeated(int32_t id) const { return users->getUserById(id)->sittingPalce; }
};

TEST_F(GameLifeTest, AStartFreesTheTableAndOpensTheGameOnlyForItsPlayers) {
    enterLobby();
    receive(Notice::SEAT_TAKEN, {BORA, 0, 0});
    receive(Notice::SEAT_TAKEN, {CEM, 1, 0});
    receive(Notice::CHAT_LINE, {BORA, -2, "hi"});

    // A game without the local player: it frees BORA's seat but opens no scene and leaves CEM
    // seated.
    receive(Notice::GAME_START, {0, 400, list({BORA, STRANGER}), list({0, 1})});
    EXPECT_FALSE(isSeated(BORA));
    EXPECT_TRUE(isSeated(CEM));
    EXPECT_THAT(takeEvents(), IsEmpty());

    receive(Notice::GAME_START, {TABLE, GAME, list({STRANGER, BORA, ME}), list({0, 4, 2})});
    EXPECT_THAT(takeEvents(), ElementsAre("sceneChange gameScene"));
    EXPECT_THAT(takeLog(), ElementsAre("logGameStart"));
    // CEM is not among the players, yet he loses his seat, since the start clears the table and
    // not just those who play.
    EXPECT_FALSE(isSeated(CEM));
    EXPECT_THAT(*bean<ChatModel>()->getGroupMessages(-2), IsEmpty());
    EXPECT_EQ(game->gameId, GAME);
    EXPECT_EQ(game->stake, 300);
    // The size counts all three announced players, while the list leaves out STRANGER, for whom
    // there is no user record.
    EXPECT_EQ(game->size, 3);
    EXPECT_EQ(game->playersList.size(), 2u);
    EXPECT_EQ(game->myPlayerData->userData, users->myUserData);
    // Colours are matched by position in the announced lists, so BORA has number 4 and ME number
    // 2. Leaving out STRANGER must not shift them.
    EXPECT_EQ(player(BORA).playerColor, 0xFF00FFu);
    EXPECT_EQ(player(ME).playerColor, 0x00944Cu);
}

TEST_F(GameLifeTest, ARestoreRebuildsPlayersAndBoard) {
    enterLobby();
    restore(BORA, {{ME, 900, 12, 1, 1}, {BORA, 800, 39, 0, 1}, {CEM, 0, 0, 2, 0}},
            {{1, ME, 2, 0}, {3, ME, 1, 2}, {5, BORA, 4, 1}, {6, CEM, 0, 0}, {7, -1, 0, 0}});

    EXPECT_THAT(takeEvents(), ElementsAre("sceneChange gameScene", "getTurnEvent", "showGetTurnEvent",
                                          "setTurnTimer 14000"));
    EXPECT_TRUE(ObserveGameInfoEventListener::gameRestored);
    EXPECT_EQ(game->turn, 17);
    EXPECT_EQ(game->size, 3);
    EXPECT_EQ(game->currentPlayer, &player(BORA));
    EXPECT_EQ(game->myPlayerData->money, 900);
    EXPECT_EQ(game->myPlayerData->animationField, 12);
    // CEM's record says he no longer plays: he stays known as a player who left, but `getPlayer`
    // does not return him.
    EXPECT_TRUE(player(CEM).leaved && !game->getPlayer(CEM));
    EXPECT_THAT(player(ME).ownTenuras, ElementsAre(field(1).group.get()));
    EXPECT_EQ(field(1).level(), 2);
    // The record of field 3 carries 2 where field 5 carries 1, and only the 1 means mortgaged.
    EXPECT_FALSE(field(3).mortgage());
    EXPECT_TRUE(field(5).mortgage());
    // The level 4 in the record is not used for a way; it is worked out from the ways BORA owns
    // and comes to 1 here, even though the only one is mortgaged.
    EXPECT_EQ(field(5).level(), 1);
    // An owner who has left and an owner of -1 both leave the field free.
    EXPECT_FALSE(field(6).owner() || field(7).owner());
}

TEST_F(GameLifeTest, AWatcherSeesEvenAPlayerWhoseRecordComesLate) {
    enterLobby();
    restore(BORA, {{BORA, 1, 0, 0, 1}, {STRANGER, 1, 0, 1, 1}});
    // The local player is not in the records, so code that runs while watching must cope with a
    // null `myPlayerData`.
    EXPECT_FALSE(game->myPlayerData);
    // Unlike a start, a restore keeps a player without a user record, and the name is filled in
    // when the record arrives.
    receive(ServerUser{.id = STRANGER, .name = "Deniz"}.notice());
    EXPECT_EQ(player(STRANGER).userData->userName, "Deniz");
}

TEST_F(GameLifeTest, AStartOrRestoreDuringAGameReplacesIt) {
    startGame();
    give(CEM, {1, 3});
    restore(ME, {{ME, 1, 0, 0, 1}, {BORA, 1, 0, 1, 1}}, {{6, ME, 0, 1}});
    // The old game is left for the lobby before the new scene opens, and the fields CEM held in it
    // are free again.
    EXPECT_THAT(takeEvents(), ElementsAre("sceneChange lobbyScene", "sceneChange gameScene", "getTurnEvent",
                                          "showGetTurnEvent", "setTurnTimer 14000"));
    EXPECT_EQ(game->playersList.size(), 2u);
    EXPECT_FALSE(field(1).isTenura());

    receive(Notice::GAME_START, {TABLE, GAME, list({ME, CEM}), list({0, 1})});
    EXPECT_THAT(takeEvents(), ElementsAre("sceneChange lobbyScene", "sceneChange gameScene"));
    EXPECT_EQ(player(ME).money, START_MONEY);
    // The restored game had mortgaged field 6; a new start must not inherit that.
    EXPECT_FALSE(field(6).mortgage());
}

TEST_F(GameLifeTest, APlayerWhoIsOutFreesHisFieldsButNotTheirMortgages) {
    startGame();
    give(BORA, {1, 3, 5});
    field(1).setLevel(3);
    field(5).setMortgage(true);
    receive(Notice::GAME_END, {BORA, 2, 0});
    // BORA is already out, so this second notice is not logged. Only CEM, who leaves a running
    // game, gets a line.
    receive(Notice::LEFT_GAME, {BORA});
    receive(Notice::LEFT_GAME, {CEM});

    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(takeLog(), ElementsAre("logLeftGame Cem"));
    EXPECT_TRUE(player(BORA).leaved);
    // Only ME is left among the current players.
    EXPECT_EQ(game->currentPlayersList.size(), 1u);
    EXPECT_FALSE(field(1).owner() || field(1).level() || field(1).isTenura() || field(1).group->tenuraOwner);
    EXPECT_TRUE(field(5).mortgage());
}

TEST_F(GameLifeTest, TheLocalPlayersGameEndsInOneOfSeveralWays) {
    const struct {
        Bytes notice;
        // Separates two rows with the same notice: a loss is shown as "loseGame", but a player who
        // is leaving goes straight to the lobby and gets no log line.
        bool isLeaving;
        std::vector<std::string> events;
        std::vector<std::string> log;
    } cases[] = {
        {frame(Notice::GAME_END, {ME, 0, 900}), false, {"winGame 900"}, {"logEndGameWin Ayşe Öz"}},
        {frame(Notice::GAME_END, {ME, 1, 300}), false, {"drawGame 300"}, {"logEndGameDraw Ayşe Öz"}},
        {frame(Notice::GAME_END, {ME, 2, 0}), false, {"loseGame"}, {"logEndGameLose Ayşe Öz"}},
        {frame(Notice::GAME_END, {ME, 2, 0}), true, {"sceneChange lobbyScene", "closeGame"}},
        {frame(Notice::GAME_END, {ME, 3, 0}), false},
        {frame(Notice::LEFT_GAME, {ME}), false, {"sceneChange lobbyScene"}},
        {frame(Notice::GAME_CLOSE), false, {"sceneChange lobbyScene", "closeGame"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE("row " + std::to_string(&expected - cases));
        // Each row needs a running game, since the notice before it may have ended the last one.
        // The flag is set after the start and before the notice, which is when it is read.
        startGame();
        game->isLeave = expected.isLeaving;
        receive(expected.notice);
        EXPECT_EQ(takeEvents(), expected.events);
        EXPECT_EQ(takeLog(), expected.log);
    }
}

} // namespace

} // namespace zoltary
