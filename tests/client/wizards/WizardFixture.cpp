/*
 * Turns the wizards' tests' wishes into taps, drags and key presses at places computed from the
 * controls. Cards are found by the player id in their data, and positions go from a control's own
 * coordinates to the stage's, so the helpers follow the layout.
 */
#include "client/wizards/WizardFixture.h"

#include "gameui/gamefield/controls/OtherFunctionsMenu.h"
#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "ui/controls/Slider.h"
#include "ui/controls/SpriteButton.h"

namespace zoltary {

// Throws when no card matches, so callers can use the reference without a check.
PlayerCard& WizardFixture::cardOf(standin::UserId player) const {
    for (PlayerCard* card : findAll<PlayerCard>()) {
        if (card->playerData->playerId == player)
            return *card;
    }
    throw Error("Player " + std::to_string(player) + " has no card");
}

// An offered card is one that is selected. The ids come in the order in which findAll meets the
// cards, and tests compare that order.
std::vector<standin::UserId> WizardFixture::offeredCards() const {
    std::vector<standin::UserId> players;
    for (const PlayerCard* card : findAll<PlayerCard>()) {
        if (card->selected())
            players.push_back(card->playerData->playerId);
    }
    return players;
}

void WizardFixture::pickCard(standin::UserId player) {
    tap(cardOf(player).localToGlobal({PlayerCard::SIZE.width / 2, 100}));
    settle();
}

void WizardFixture::typeAmount(ExchangeSlider& slider, const std::string& digits) {
    tap(*slider.valueText);
    // Control+A selects the old amount, so the first digit typed replaces it.
    stage.keyDown('A', {.control = true});
    for (const char digit : digits)
        type({digit});
}

void WizardFixture::dragKnob(ExchangeSlider& slider, double position) {
    const Slider& bar = *slider.slider;
    // A share beyond 1 is a point past the bar's end: 1.03 on a bar of size 200 gives 206.
    const auto at = [&](double share) { return bar.localToGlobal({bar.size() * share, bar.height() / 2}); };
    drag(at(bar.getPosition()), at(position));
}

void WizardFixture::leaveGame() {
    press(*panels().otherFunctionsMenu->leaveGameButton);
    // Leaving has to be confirmed before the scene changes.
    press(findSymbol("okButton"));
    runUntil([this] { return scene() == "lobbyScene"; });
}

} // namespace zoltary
