#pragma once

#include "gameui/gameScene/GameModels.h"

namespace zoltary {

class ControlPanel;
class DuoController;
class ExchangeFieldsUI;
class GameChatView;
class GameFieldLayer;
class InfoPanelView;
class MafiaFieldUI;
class OtherFunctionsMenu;
class PlayersInfoPanelLayer;
class Regions;
class RiskFieldController;
class TurnInfoView;
class TurnTimer;
class UIComponent;

/// The parts of the game screen that stay on it and are only ever shown or hidden, from the bottom up.
struct GamePanels {
    void build(UIComponent& view, const GameModels& models);

    std::shared_ptr<PlayersInfoPanelLayer> playersInfoPanelLayer;
    std::shared_ptr<Regions> regions;
    std::shared_ptr<GameChatView> gameChatView;
    std::shared_ptr<ControlPanel> controlPanelView;
    std::shared_ptr<InfoPanelView> infoPanelView;
    std::shared_ptr<TurnInfoView> turnInfoView;
    std::shared_ptr<DuoController> duoChoosePopup;
    std::shared_ptr<MafiaFieldUI> raidView;
    std::shared_ptr<OtherFunctionsMenu> otherFunctionsMenu;
    std::shared_ptr<TurnTimer> turnTimer;
    std::shared_ptr<GameFieldLayer> gameFieldView;
    std::shared_ptr<RiskFieldController> riskFieldController;
    std::shared_ptr<ExchangeFieldsUI> exchangeFieldsView;
};

} // namespace zoltary
