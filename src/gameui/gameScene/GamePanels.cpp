/*
 * Creates the permanent panels of the game screen, adds each to the view and keeps a pointer to it
 * for the layout and the game logic. Each panel receives just the models it works with. The order
 * of the calls is the stacking order, so moving a line changes what covers what.
 */
#include "gameui/gameScene/GamePanels.h"

#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/board/Regions.h"
#include "gameui/gamefield/chat/GameChatView.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/DuoController.h"
#include "gameui/gamefield/controls/InfoPanelView.h"
#include "gameui/gamefield/controls/OtherFunctionsMenu.h"
#include "gameui/gamefield/controls/TurnInfoView.h"
#include "gameui/gamefield/controls/TurnTimer.h"
#include "gameui/gamefield/exchangeUI/ExchangeFieldsUI.h"
#include "gameui/gamefield/mafiaUI/MafiaFieldUI.h"
#include "gameui/gamefield/playerCards/PlayersInfoPanelLayer.h"
#include "gameui/gamefield/riskUI/RiskFieldController.h"
#include "tenura/core/GameData.h"

namespace zoltary {

// GameSceneView calls this once, from createChildren. The three links in the models are
// dereferenced at once and so must be set; a second call would put another full set over the
// first.
void GamePanels::build(UIComponent& view, const GameModels& models) {
    GameData& game = *models.gameData;
    GameField& board = *models.gameField;

    playersInfoPanelLayer = view.addComponent(make<PlayersInfoPanelLayer>(game));
    regions = view.addComponent(make<Regions>());
    gameChatView = view.addComponent(make<GameChatView>(game, *models.userDataManager));
    controlPanelView = view.addComponent(make<ControlPanel>());
    infoPanelView = view.addComponent(make<InfoPanelView>(game, board));
    turnInfoView = view.addComponent(make<TurnInfoView>(game));
    duoChoosePopup = view.addComponent(make<DuoController>());
    raidView = view.addComponent(make<MafiaFieldUI>(game.mafiaData));
    otherFunctionsMenu = view.addComponent(make<OtherFunctionsMenu>());
    turnTimer = view.addComponent(make<TurnTimer>());
    // Added after the chat, the hints and the buttons, so the board lies above them; only the risk
    // and exchange panels go higher.
    gameFieldView = view.addComponent(make<GameFieldLayer>(board, game));
    riskFieldController = view.addComponent(make<RiskFieldController>());
    exchangeFieldsView = view.addComponent(make<ExchangeFieldsUI>(game.exchangeFieldsModel));
}

} // namespace zoltary
