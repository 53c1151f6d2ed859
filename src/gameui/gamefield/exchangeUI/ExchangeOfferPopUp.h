#pragma once

#include "gameui/gamefield/exchangeUI/WizardBox.h"

namespace zoltary {

class GameData;

/// Another player's proposal, for the local player to accept or refuse.
class ExchangeOfferPopUp : public WizardBox {
public:
    explicit ExchangeOfferPopUp(GameData& gameData);

    /// Describes GameData::exchangeFieldsOffer.
    void show();

protected:
    void createChildren() override;
    void layoutChildren() override;
    void onAccept() override;
    void onCancel() override;

private:
    Link<GameData> gameData_;
    std::shared_ptr<Label> infoText_;
};

} // namespace zoltary
