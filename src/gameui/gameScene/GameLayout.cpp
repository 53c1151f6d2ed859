/*
 * Places the panels in three passes: those on the square at fixed points, the buttons in the right
 * margin and the player cards in the left one. Both margins have the width bgDelta() gives, and
 * the buttons and cards choose scale and arrangement by it. Positions are in square units, so a
 * scaled panel's width or height is multiplied by its scale before it is used.
 */
#include "gameui/gameScene/GameLayout.h"

#include "core/utils/DefaultDimension.h"
#include "gameui/gameScene/GamePanels.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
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

#include <algorithm>

namespace zoltary {
namespace {

constexpr double SQUARE = DefaultDimension::DESIGN_SIZE;
constexpr Point BOARD{9, 9};
constexpr Point CHAT{127, 129};
constexpr Point TURN_INFO_IN_CHAT{46, 3.3};
constexpr Point HINT{205, 160};
constexpr Point TIMER{270, 150};
constexpr Point RAID{165, 250};

/// A narrower margin takes its buttons in one column.
constexpr double WIDE_MARGIN = 150;
constexpr double EDGE = 5;
constexpr double MIN_BUTTON_SCALE = 0.3;
/// Any larger, and the end-turn button would leave the screen at the bottom.
constexpr double MAX_BUTTON_SCALE = 1.5;
constexpr double CHOICE_INDENT = 20;
/// Labels keep their design size on a small margin, as far as their buttons have room for them.
constexpr double MAX_LABEL_GROWTH = 2.5;

constexpr double CARDS_MARGIN = 10;
constexpr double CARD_GAP = 15;
constexpr double CARD_SCALE = 1.15;
constexpr double NARROW_CARD_SCALE = 0.9;

void arrangeSquare(const GamePanels& panels) {
    panels.gameFieldView->setPosition(BOARD);
    panels.gameChatView->setPosition(CHAT);
    panels.turnInfoView->setPosition(CHAT + TURN_INFO_IN_CHAT);
    panels.infoPanelView->setPosition(HINT);
    panels.turnTimer->setPosition(TIMER);
    panels.raidView->setPosition(RAID);
    // These two centre themselves.
    panels.riskFieldController->fsMode();
    panels.exchangeFieldsView->fsMode();
}

void arrangeRightMargin(const GamePanels& panels) {
    ControlPanel& actions = *panels.controlPanelView;
    DuoController& choice = *panels.duoChoosePopup;
    actions.fsMode();
    choice.fsMode();

    const double margin = DefaultDimension::bgDelta();
    // The buttons fill the margin less EDGE within the limits. At a width of 150, a margin of 200
    // gives 195 / 150 = 1.3, while 305 gives 2, cut to 1.5.
    const double scale = std::clamp((margin - EDGE) / actions.width(), MIN_BUTTON_SCALE, MAX_BUTTON_SCALE);
    // Space left over by the upper limit is split evenly: margin 305 and buttons 225 wide leave
    // 75, so left is 761 + 37.5 = 798.5. Where the lower limit makes them wider than the margin,
    // the max holds left at 761.
    const double left = SQUARE + 1 + std::max(0.0, margin - EDGE - actions.width() * scale) / 2;
    panels.otherFunctionsMenu->setPosition(left, EDGE);
    panels.otherFunctionsMenu->setScale(scale);
    // Undoes the shrinking of the buttons for their labels: scale 0.5 gives 2, scale 0.3 would
    // give 3.33 and is held at 2.5, and scale 1.5 stays at 1.
    const double labelGrowth = std::clamp(1 / scale, 1.0, MAX_LABEL_GROWTH);
    panels.otherFunctionsMenu->enlargeLabels(labelGrowth);
    actions.enlargeLabels(labelGrowth);
    choice.enlargeLabels(labelGrowth);
    actions.setScale(scale);
    choice.setScale(scale);

    if (margin < WIDE_MARGIN) {
        // The column comes before the height is read, because the y below is counted up from the
        // bottom edge by that height.
        actions.linearLayout();
        choice.linearLayout();
        actions.setPosition(left, SQUARE - actions.height() * scale - EDGE);
        choice.setPosition(left + CHOICE_INDENT, SQUARE - choice.height() * scale - EDGE);
    } else {
        // A choice 100 high after scaling gets y = (760 + 100) / 2 = 430, and the actions take the
        // very same spot.
        choice.setPosition(left, (SQUARE + choice.height() * scale) / 2);
        actions.setPosition(choice.position());
    }
}

void arrangeLeftMargin(PlayersInfoPanelLayer& cards) {
    cards.fsMode();
    // The width two columns need at full card scale: cards 100 wide take (200 + 15) * 1.15 + 10 =
    // 257.25, so a margin of 257 already falls back to one column.
    const double twoColumns = (2 * cards.width() + CARD_GAP) * CARD_SCALE + CARDS_MARGIN;
    if (twoColumns > DefaultDimension::bgDelta()) {
        cards.setScale(NARROW_CARD_SCALE);
        // The right edge of the cards touches the square at x = 0; the wider case below keeps
        // CARDS_MARGIN between them.
        cards.setPosition(-cards.width() * NARROW_CARD_SCALE, CARDS_MARGIN);
        cards.layoutLinear();
    } else {
        cards.setScale(CARD_SCALE);
        cards.setPosition(-cards.width() * CARD_SCALE - CARDS_MARGIN, CARDS_MARGIN);
    }
}

} // namespace

void GameLayout::arrange(const GamePanels& panels) {
    arrangeSquare(panels);
    arrangeRightMargin(panels);
    arrangeLeftMargin(*panels.playersInfoPanelLayer);
}

} // namespace zoltary
