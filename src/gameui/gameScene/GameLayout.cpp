#include "gameui/gameScene/GameLayout.h"

#include "core/utils/DefaultDimension.h"
#include "gameui/gameScene/GamePanels.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/DuoController.h"
#include "gameui/gamefield/controls/InfoPanelView.h"
#include "gameui/gamefield/controls/OtherFunctionsMenu.h"
#include "gameui/gamefield/controls/TurnInfoView.h"
#include "gameui/gamefield/controls/TurnTimer.h"
#include "ui/components/Placement.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr double SQUARE = DefaultDimension::DESIGN_SIZE;
constexpr Point BOARD{9, 9};
constexpr Point CHAT{127, 129};
constexpr Point TURN_INFO_IN_CHAT{46, 3.3};
constexpr Point HINT{205, 160};
constexpr Point TIMER{270, 150};

/// A narrower margin takes its buttons in one column.
constexpr double WIDE_MARGIN = 150;
constexpr double EDGE = 5;
constexpr double MIN_BUTTON_SCALE = 0.3;
/// Any larger, and the end-turn button would leave the screen at the bottom.
constexpr double MAX_BUTTON_SCALE = 1.5;
constexpr double CHOICE_INDENT = 20;

void arrangeSquare(const GamePanels& panels) {
    panels.gameFieldView->setPosition(BOARD);
    panels.turnInfoView->setPosition(CHAT + TURN_INFO_IN_CHAT);
    panels.infoPanelView->setPosition(HINT);
    panels.turnTimer->setPosition(TIMER);
}

void arrangeRightMargin(const GamePanels& panels) {
    ControlPanel& actions = *panels.controlPanelView;
    DuoController& choice = *panels.duoChoosePopup;
    actions.fsMode();
    choice.fsMode();

    const double margin = DefaultDimension::bgDelta();
    const double scale = std::clamp((margin - EDGE) / actions.width(), MIN_BUTTON_SCALE, MAX_BUTTON_SCALE);
    const double left = SQUARE + 1 + std::max(0.0, margin - EDGE - actions.width() * scale) / 2;
    panels.otherFunctionsMenu->setPosition(left, EDGE);
    panels.otherFunctionsMenu->setScale(scale);
    actions.setScale(scale);
    choice.setScale(scale);

    if (margin < WIDE_MARGIN) {
        actions.linearLayout();
        choice.linearLayout();
        actions.setPosition(left, SQUARE - actions.height() * scale - EDGE);
        choice.setPosition(left + CHOICE_INDENT, SQUARE - choice.height() * scale - EDGE);
    } else {
        choice.setPosition(left, (SQUARE + choice.height() * scale) / 2);
        actions.setPosition(choice.position());
    }
}

} // namespace

void GameLayout::arrange(const GamePanels& panels) {
    arrangeSquare(panels);
    arrangeRightMargin(panels);
}

} // namespace zoltary
