#pragma once

#include "client/support/GameFixture.h"

namespace zoltary {

class ExchangeSlider;
class PlayerCard;

class WizardFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;

    /// The bonus field: a dialog to decline, and then the action panel.
    static constexpr int QUIET_FIELD = 23;

    PlayerCard& cardOf(standin::UserId player) const;
    std::vector<standin::UserId> offeredCards() const;
    /// On the texts, since the picture opens the profile.
    void pickCard(standin::UserId player);

    /// Replaces the amount.
    void typeAmount(ExchangeSlider& slider, const std::string& digits);
    /// From where the knob is to that share of the bar.
    void dragKnob(ExchangeSlider& slider, double position);

    /// Gives up, and returns in the lobby.
    void leaveGame();
};

} // namespace zoltary
