/*
 * Builds the board layer without a scene or a server and plays the part of both. The constructor
 * boots the file system and two event scopes, fills the board's 40 fields and puts the layer on
 * the stage. After that the helpers change the game state directly and broadcast on "game", and
 * the layer reacts as the clock advances.
 */
#include "client/board/BoardFixture.h"

#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "core/utils/FlashVars.h"
#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "platform/symbols/SymbolRegistry.h"
#include "tenura/config/Texts.h"
#include "tenura/gamefield/BoardTable.h"

namespace zoltary {

BoardFixture::BoardFixture() : CoreTest({.screen = ScreenSize{1280, 760}}) {
    FlashVars::vars["mobile"] = true;
    Texts::defaultLocale = "en_EN";
    stage.resize({1280, 760});
    std::filesystem::create_symlink(shippedFolder + "/fs.fs", folder.file("fs.fs"));
    boot("<import resource='client/config/vfssettings.xml'/>"
         "<eventScope name='global'/><eventScope name='game'/>");
    bean<VirtualDirectoryScaner>()->scan();
    clock.advance(600'000);
    SymbolRegistry::instance().registerFonts();

    board->size = 40;
    board->initialize();
    fillGameField(*board);
    layer = stage.addChild(make<GameFieldLayer>(*board, *game));
    Clock::instance().setFrameRate(FRAME_RATE);
    // No scene drives the layer here, so its update() is tied to the clock's frames.
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, [this] { layer->update(); }});
}

void BoardFixture::showGame(int turn) {
    for (const char* name : {"Ayşe Öz", "Bora Tan", "Cem"}) {
        const auto user = make<UserData>();
        const auto joining = make<PlayerData>();
        // The list's size before the player is added gives the ids 0, 1 and 2, equal to the slots.
        user->userId = static_cast<int32_t>(game->playersList.size());
        user->userName = name;
        joining->setUser(user, user->userId);
        game->addPlayer(joining);
    }
    game->myPlayerData = &player(0);
    game->turn = turn;
    layer->reinit();
    for (const auto& joined : game->playersList)
        layer->addPlayer(*joined);
}

void BoardFixture::leaveGame() {
    // The loop needs the players, so it runs before game->clear().
    for (const auto& leaving : game->playersList)
        layer->removePlayer(*leaving);
    game->clear();
    board->clear();
    layer->reset();
}

void BoardFixture::give(int slot, const std::vector<int>& fields) {
    for (const int index : fields)
        player(slot).addOwnField(field(index));
}

void BoardFixture::roll(int slot, int steps) {
    PlayerData& mover = player(slot);
    game->currentPlayer = &mover;
    // The field being left is kept for the walk before currentField moves to the goal. The sum
    // wraps at 40: five steps from 38 lead to 3.
    mover.animationField = mover.currentField;
    mover.currentField = (mover.currentField + steps) % 40;
    mover.turnCount = steps;
    broadcast("game", "getTurnEvent");
}

void BoardFixture::press(int index) {
    // Kept so that lift() releases at the same point.
    finger_ = layer->localToGlobal(GameFieldUIUtils::centreOf(index));
    stage.pointerDown(finger_);
}

void BoardFixture::listen(const std::string& type) {
    describe("game", type, {this, [this, type] { ++heard[type]; }});
}

std::map<int, uint32_t> BoardFixture::outlines() const {
    std::map<int, uint32_t> colors;
    for (int index = 0; index < 40; ++index) {
        // Takes the colour from the first filter, which must be a glow; std::get throws on another
        // kind.
        if (!tile(index).filters().empty())
            colors[index] = std::get<GlowFilter>(tile(index).filters().front()).color;
    }
    return colors;
}

// The map is sorted by index, so tests can expect the tiles in rising order.
std::vector<int> BoardFixture::outlined() const {
    std::vector<int> indexes;
    for (const auto& [index, color] : outlines())
        indexes.push_back(index);
    return indexes;
}

} // namespace zoltary
