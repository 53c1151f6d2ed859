/*
 * Fills two centred-width captions from the game data and stacks them, the second hanging below
 * the first.
 */
#include "gameui/dialogs/GameInfoWindow.h"

#include "tenura/core/GameData.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr Point FIRST_LINE{15, 60};
constexpr double LINE_GAP = 5;

} // namespace

void GameInfoWindow::createChildren() {
    setSize(260, 160);
    addChild(createSymbol("settings_window_bg"));
    addCloseButton(*this);
    // Each line may take 260 - 2 * 15 = 230, which leaves the same margin on both sides.
    for (auto* line : {&gameLine_, &potLine_}) {
        *line = addChild(boldLabel("", 24, 0x3F3F3F));
        (*line)->fitWidth(width() - 2 * FIRST_LINE.x);
    }
}

void GameInfoWindow::show(const GameData& gameData) {
    gameLine_->setCaption(textKey("gameInfoText", gameData.gameId));
    // Widened before multiplying: a stake of 1,000,000,000 with 4 players gives 4,000,000,000, too
    // much for 32 bits.
    potLine_->setCaption(textKey("gameInfoStakeText", int64_t{gameData.stake} * gameData.size, "ML"));
    onResize();
}

void GameInfoWindow::layoutChildren() {
    gameLine_->setPosition(FIRST_LINE);
    placeBelow(potLine_, gameLine_, LINE_GAP, 0);
}

} // namespace zoltary
