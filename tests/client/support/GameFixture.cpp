/*
 * Plays at a table through the client while steering the server's dice and rivals. The usual path
 * is startGame(), then parkRivals() to keep the computer players out of the way, then landOn() to
 * bring the local player to a field and wait until he can act. From there playTurn() accepts what
 * is offered, reachActionPanel() declines it, and expectInStep() compares the client's game data
 * with the server's.
 */
#include "client/support/GameFixture.h"

#include "client/support/Scenes.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/gameScene/GameScene.h"
#include "gameui/gameScene/GameSceneView.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/DuoController.h"
#include "gameui/gamefield/riskUI/RiskFieldController.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "tenura/config/Texts.h"
#include "tenura/core/GameConstants.h"
#include "ui/controls/BgButton.h"
#include "ui/controls/SpriteButton.h"

#include <algorithm>

namespace zoltary {
namespace {

/// The bonus field, which pays nobody who lacks the status.
constexpr int HARMLESS_FIELD = 23;
// Five minutes of the test's clock, since the turns of all rivals may pass before the local player
// can act; the usual limit is one minute.
constexpr double LONGEST_ROUND = 300'000;

} // namespace

// Also works after a finished game: a client already in the lobby does not sign in again.
void GameFixture::startGame(int seats) {
    if (scene() != "lobbyScene")
        reachLobby();
    sitAtATableOf(seats);
    runUntil([this] { return scene() == "gameScene"; });
}

void GameFixture::parkRivals(int turns) {
    for (const standin::Player& player : game().players()) {
        // The check on isComputer ends the loop at once for the local player. With two rivals and
        // ten turns, twenty landings are scripted.
        for (int turn = 0; player.isComputer && turn < turns; ++turn)
            game().script().landOn(player.id, HARMLESS_FIELD);
    }
}

bool GameFixture::hasChoice() const {
    return panels().controlPanelView->visible() || panels().duoChoosePopup->visible() ||
           panels().riskFieldController->visible();
}

void GameFixture::waitForMyTurn() {
    runUntil([this] { return hasChoice(); }, LONGEST_ROUND);
    settle();
}

void GameFixture::landOn(int field) {
    // The landing must be scripted before the clock moves, or the roll could come first. A choice
    // that is already on show ends the wait without a new roll.
    game().script().landOn(me(), field);
    waitForMyTurn();
}

// The order matters: an alert is dismissed first, and answering a risk or a choice may bring up
// the control panel, so each panel is looked at afresh after the press before it.
void GameFixture::playTurn() {
    const DuoController& choice = *panels().duoChoosePopup;
    if (isShown<Alert>())
        press("alertCancelButton");
    if (panels().riskFieldController->visible())
        press("riskFieldUiApply");
    if (choice.visible())
        press(choice.button1->disabled() ? *choice.button2 : *choice.button1);
    if (panels().controlPanelView->visible())
        press(*panels().controlPanelView->endTurnButton);
}

void GameFixture::reachActionPanel() {
    if (isShown<Alert>())
        press("alertCancelButton");
    if (panels().riskFieldController->visible())
        press("riskFieldUiCancel");
    if (panels().duoChoosePopup->visible())
        press("controlPanelBuyCancel");
}

void GameFixture::press(const DisplayNode& node) {
    tap(node);
    // Gives the server time to answer before the next line looks at the screen.
    clock.advance(200);
}

void GameFixture::press(std::string_view textKey) {
    press(findLabel(localized(textKey)));
}

void GameFixture::pressTile(int field) {
    press(panels().gameFieldView->gameFieldView->tileAt(field));
}

void GameFixture::expectInStep() {
    SCOPED_TRACE("turn " + std::to_string(game().turnNumber()));
    for (const standin::Player& expected : game().players()) {
        SCOPED_TRACE("seat " + std::to_string(expected.seat));
        const PlayerData* player = gameData().getPlayer(expected.id);
        // A player who is out must be gone from the client's data, so a null pointer is right
        // exactly when the server says he is not playing.
        EXPECT_EQ(player != nullptr, expected.isPlaying());
        if (player) {
            EXPECT_EQ(player->money, expected.money);
            EXPECT_EQ(player->currentField, expected.field);
        }
    }
    for (const int index : standin::fieldsForSale()) {
        SCOPED_TRACE("field " + std::to_string(index));
        const standin::Deed& deed = game().board()[index];
        const PlayerData* owner = field(index).owner();
        EXPECT_EQ(owner ? owner->playerId : standin::NOBODY, deed.owner);
        EXPECT_EQ(field(index).mortgage(), deed.mortgaged);
        // Levels are compared for owned fields alone.
        if (owner) {
            EXPECT_EQ(field(index).level(), game().board().level(index));
        }
    }
}

GameData& GameFixture::gameData() const {
    return *bean<GameData>();
}

Field& GameFixture::field(int index) const {
    return *bean<GameField>()->getFieldData(index);
}

const GamePanels& GameFixture::panels() const {
    // The cast to a reference throws when the scene's view is of another type, and the scene must
    // exist already.
    return dynamic_cast<GameSceneView&>(*bean<GameScene>()->sceneView).panels;
}

} // namespace zoltary
