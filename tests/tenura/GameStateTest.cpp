/*
 * Sets up the state in which the other tests start. The constructor registers small classes in
 * place of the screens, loads the configuration, and then adds texts, tables and the events to be
 * recorded. From there enterLobby() signs a player in and startGame() builds on it, each ending by
 * dropping what was recorded, so that a test sees only what it causes itself. ScenesController
 * passes through the same "sceneChange" events as real scenes do, filling the board when a game is
 * entered and clearing the models when it is left.
 */
#include "tenura/GameStateTest.h"

#include "core/broadcasting/Bus.h"
#include "core/datavalue/CFGFile.h"
#include "core/fileSystem/FsFile.h"
#include "core/fileSystem/LocalFileSystem.h"
#include "core/ioc/ClassRegistry.h"
#include "core/net/ConnectionManager.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/gamefield/BoardTable.h"
#include "tenura/lobby/TableLayerModel.h"

namespace zoltary {

namespace {

class Screen : public Object {
public:
    static void describeClass(ClassBuilder<Screen>& type) {
        // All four names lead to the one private link, so a later assignment replaces an earlier
        // one. That does no harm, as nothing reads it.
        for (const char* name : {"userDataManager", "gameData", "gameField", "displayManager"})
            type.property(name, &Screen::ignored_);
    }

private:
    Link<Object> ignored_;
};

class TableController : public Screen {};
class DisplayManager : public Screen {};
class PreloaderScene : public Screen {};
class LobbyScene : public Screen {};
class GameScene : public Screen {};
class ConnectionErrorScene : public Screen {};
class AutorisationScene : public Screen {};

/// Does to the models what entering and leaving the game scene does.
class ScenesController : public Screen, public IConnectionErrorDisplay {
public:
    void showConnectionError() override {
        // Goes out as an ordinary scene change, so change() receives it too and clears a running
        // game.
        broadcast("global", DataBusEvent("sceneChange", "connectionErrorScene"));
    }

private:
    void construct() override { describe("global", "sceneChange", {this, &ScenesController::change}); }

    void change(const DataBusEvent& event) {
        // std::exchange stores the new state and returns the old one, which lets one event be
        // compared with the one before. From "gameScene" to "connectionErrorScene" the models are
        // cleared; a further change to the lobby finds wasInGame false and leaves them alone.
        const bool wasInGame = std::exchange(inGame_, event.data == "gameScene");
        if (inGame_) {
            fillGameField(*bean<GameField>());
        } else if (wasInGame) {
            GameActionsLog::instance().clear();
            bean<GameData>()->clear();
            bean<GameField>()->clear();
        }
    }

    bool inGame_ = false;
};

void addStandIns(ClassRegistry& registry) {
    registry.addPackage<TableController>("gameui.lobbyscene.table.logic");
    registry.addPackage<DisplayManager>("display.ui");
    registry.addPackage<ScenesController>("gameui");
    registry.addPackage<PreloaderScene>("gameui.preloadScreen");
    registry.addPackage<LobbyScene>("gameui.lobbyscene");
    registry.addPackage<GameScene>("gameui.gameScene");
    registry.addPackage<ConnectionErrorScene>("gameui.connectionError");
    registry.addPackage<AutorisationScene>("gameui.autorisation");
}

// Builds the source of a text pack in which each text repeats its key before its placeholders.
// "logBuyField" becomes "logBuyField=logBuyField {0} {1}", so a log line shows which text was
// chosen and with which arguments, in their order.
std::string echoingTexts() {
    const std::pair<const char*, std::vector<const char*>> keysByArguments[] = {
        {"", {"logGameStart", "logPayForStay", "suprizCard3", "loveField3"}},
        {" {0}",
         {"logNextPlayer", "logStopOn", "logPayForUnjail", "logLeftGame", "logEndGameWin", "logEndGameLose",
          "logEndGameDraw", "joined"}},
        {" {0} {1}",
         {"logBuyField", "logSubMoney", "logAddMoney", "logSellWay", "logSellFilial", "logSellCity",
          "logDiceRoll", "logUpgradeField", "logExchange", "logRaidSuccess", "logRaidFail"}},
        {" {0} for {1}", {"logExchangeCities"}},
        {" {0} {1} {2}", {"logMoneyUpdate"}},
    };
    std::string source;
    for (const auto& [arguments, keys] : keysByArguments) {
        // The loop variable is a std::string and not a const char*, because the sum below needs a
        // string as its left operand.
        for (const std::string key : keys)
            source += key + '=' + key + arguments + "\r\n";
    }
    // Gives the 40 fields short names, F0 to F39, which tests compare with after a change of
    // language.
    for (int index = 0; index < 40; ++index)
        source += "field" + std::to_string(index) + "=F" + std::to_string(index) + "\r\n";
    return source;
}

} // namespace

GameStateTest::GameStateTest() {
    addStandIns(ClassRegistry::instance());
    application.setApplicationFolder(ZOLTARY_SOURCE_DIR);
    loadConfiguration();
    game = bean<GameData>();
    board = bean<GameField>();
    users = bean<UserDataManager>();

    addTexts("en_EN", echoingTexts());
    // The number of seats runs 3, 4, 5, 3 and so on, and the index serves as the table's id. Table
    // 0 therefore has seats 0 to 2 and table 2 has seats 0 to 4; the tests of the seats depend on
    // these numbers.
    for (int32_t index = 0; index < 15; ++index)
        bean<TableLayerModel>()->tables.push_back(
            make<TableComponentModel>(3 + index % 3, index, 100 * index, 0));

    watch("global", {"sceneChange", "onServerLogin", "onLocaleChange"});
    // Tests compare the result of takeEvents() with exact lists, so a name added here can show up
    // in any of those comparisons.
    watch("game", {"moneyChange",
                   "buyField",
                   "updateActionPanel",
                   "onTurnEnd",
                   "showGetTurnEvent",
                   "getTurnEvent",
                   "showTurnTimer",
                   "showJailUI",
                   "jailNotify",
                   "jailDice",
                   "onUnjailDice",
                   "compassEvent",
                   "animationEndReceived",
                   "animationEndNotify",
                   "showRecketInfo",
                   "onShowFieldInfo",
                   "setTurnTimer",
                   "changeGameTimer",
                   "showOfferPopUp",
                   "hideWaiting",
                   "cancelMafiaUI",
                   "closeGame",
                   "winGame",
                   "drawGame",
                   "loseGame",
                   "showDrawRequest",
                   "updateUserInfo",
                   "updateUser1",
                   "updateUser2",
                   "energyStockAdded",
                   "updateFriendsList",
                   "updatePresentsList",
                   "offlineMessagesUpdate",
                   "unreadMessagesCountUpdate",
                   "offlineMessagesCountUpdate"});
}

// Puts the pack where the configuration's files are looked up, so "tr_TR" becomes
// "res/tenura/config/texts_tr_TR.cfg".
void GameStateTest::addTexts(const std::string& locale, const std::string& source) {
    auto& index = bean<LocalFileSystem>()->directoriesMap;
    // A test may have reset the index to act out a time before any pack was there, so it is
    // created again when needed.
    if (!index)
        index.emplace();
    const std::string name = "texts_" + locale + ".cfg";
    index->addItem("res/tenura/config/" + name, make<FsFile>(name, std::make_shared<CFGFile>(source)));
}

void GameStateTest::enterLobby() {
    signIn({.id = ME, .name = "Ayşe Öz"});
    receive(ServerUser{.id = BORA, .name = "Bora Tan"}.notice());
    receive(ServerUser{.id = CEM, .name = "Cem"}.notice());
    takeEvents();
}

void GameStateTest::startGame() {
    enterLobby();
    receive(Notice::GAME_START, {TABLE, GAME, list({ME, BORA, CEM}), list({0, 1, 2})});
    takeEvents();
    takeLog();
}

// Changes the model directly, without a notice from the server, so that a test can start from any
// distribution of fields.
void GameStateTest::give(int32_t playerId, const std::vector<int32_t>& fields) {
    for (const int32_t index : fields)
        player(playerId).addOwnField(field(index));
}

// Searches playersList rather than currentPlayersList. An id that is not found becomes an empty
// Link, so the end iterator is never dereferenced.
PlayerData& GameStateTest::player(int32_t id) const {
    const auto found = std::ranges::find(game->playersList, id, &PlayerData::playerId);
    return *Link<PlayerData>(found == game->playersList.end() ? nullptr : found->get());
}

std::vector<std::string> GameStateTest::takeLog() {
    GameActionsLog& log = GameActionsLog::instance();
    // The lines are copied before clear() empties the log they come from. The log is a single
    // shared instance, so lines left in it would appear in a later call.
    std::vector<std::string> lines(log.getLogData().begin(), log.getLogData().end());
    log.clear();
    return lines;
}

std::vector<int32_t> indexesOf(const std::vector<Field*>& fields) {
    std::vector<int32_t> indexes;
    for (const Field* field : fields)
        indexes.push_back(field->index);
    return indexes;
}

} // namespace zoltary
