#pragma once

#include "gameui/gamefield/exchangeUI/WizardBox.h"

namespace zoltary {

class ExchangeSlider;
class PlayerData;
class RisksRatio;

/// The risk game: a multiplier and a stake, whose fate the server decides. It centres itself in the square.
class RiskFieldController : public WizardBox {
public:
    static constexpr int32_t MAX_STAKE = 100'000;

    /// The stake starts at 0; the multiplier stays as it was last chosen.
    void show(const PlayerData& playerData);
    void fsMode();

    std::shared_ptr<RisksRatio> riskRatio;
    std::shared_ptr<ExchangeSlider> moneySlider;

protected:
    void createChildren() override;
    void layoutChildren() override;
    void onAccept() override;
    void onCancel() override;
};

} // namespace zoltary
