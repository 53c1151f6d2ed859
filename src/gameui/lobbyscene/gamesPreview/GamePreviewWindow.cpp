/*
 * Lists the running games as tiles and passes on the wish to watch one. Opening sends a request
 * and empties the grid; the answer comes back as a GAMES_LIST event that builds one tile for each
 * game. A tile's SELECT event bubbles up to observe(), which either reports CANCEL or sends the
 * observe command and closes the window.
 */
#include "gameui/lobbyscene/gamesPreview/GamePreviewWindow.h"

#include "gameui/lobbyscene/gamesPreview/GameInfoControll.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/LobbyCommands.h"
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/TileGrid.h"

namespace zoltary {

void GamePreviewWindow::createChildren() {
    setSize(702, 689);
    addChild(createSymbol("info_page_background"));
    const Rect list = inset(area(), 10);
    tiles_ = addComponent(
        make<TileGrid>(TileGrid::Layout{.size = {list.width, list.height}, .columns = 3, .gap = 5}));
    tiles_->setPosition(list.x, list.y);
    addCloseButton(*this);
}

void GamePreviewWindow::initialize() {
    describe("game", GamesInfoEvent::GAMES_LIST, {this, &GamePreviewWindow::showGames});
    addEventListener(GameInfoControll::SELECT, {this, &GamePreviewWindow::observe});
}

void GamePreviewWindow::show() {
    CommandsManager::execute<RequestGamesListCommand>();
    tiles_->clear();
    tiles_->scrollToTop();
}

void GamePreviewWindow::showGames(const GamesInfoEvent& event) {
    tiles_->clear();
    for (const GameInfo& game : event.gamesList)
        tiles_->add(make<GameInfoControll>(game, userDataManager_));
}

void GamePreviewWindow::observe(const Event& event) {
    // Without VIP status the window stays open, and its owner learns of the attempt through
    // CANCEL.
    if (!userDataManager_->localUser().vipActive)
        return dispatchEvent(CANCEL);
    // The tile itself dispatches SELECT, so it is the target; another sender of that event would
    // make this cast throw.
    auto& tile = dynamic_cast<GameInfoControll&>(*event.target());
    tile.setMouseInteraction(false);
    CommandsManager::execute<RequestObserveGameCommand>(tile.gameInfoData.gameId);
    removeFromParent();
}

} // namespace zoltary
