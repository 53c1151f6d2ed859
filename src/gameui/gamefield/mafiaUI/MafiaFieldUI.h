#pragma once

#include "gameui/gamefield/exchangeUI/WizardBox.h"

namespace zoltary {

struct MafiaModel;

/// The raid: the victim is picked on the player cards, and confirmed here.
class MafiaFieldUI : public WizardBox {
public:
    explicit MafiaFieldUI(MafiaModel& mafiaData) : mafiaData_(mafiaData) {}

    /// Begins a raid.
    void show();

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;
    void onAccept() override;
    void onCancel() override;

private:
    void selectPlayerStep();
    void onPlayerSelected();

    MafiaModel& mafiaData_;
    std::shared_ptr<Label> infoText_;
};

} // namespace zoltary
