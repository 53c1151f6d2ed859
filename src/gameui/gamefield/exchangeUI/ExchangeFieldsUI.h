#pragma once

#include "gameui/gamefield/exchangeUI/WizardBox.h"

namespace zoltary {

class ExchangeMoneyControll;
struct ExchangeFieldsModel;

/// Leads the local player through a proposal: the partner is picked on the player cards, the fields on the
/// board and the money here. It centres itself in the square.
class ExchangeFieldsUI : public WizardBox {
public:
    enum class Step { Player, Fields, Money };

    explicit ExchangeFieldsUI(ExchangeFieldsModel& exchangeModel) : model_(exchangeModel) {}

    /// Begins a proposal.
    void show();
    void fsMode();
    Step state() const { return state_; }

    std::shared_ptr<ExchangeMoneyControll> exchangeMoneyControll;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;
    void onAccept() override;
    void onCancel() override;

private:
    void selectPlayerStep();
    void selectCitiesStep();
    void selectPriceStep();
    void enterStep(Step step, std::string_view hintKey, std::string_view acceptKey);
    void refreshAccept();
    void sendProposal();

    ExchangeFieldsModel& model_;
    Step state_ = Step::Player;
    std::shared_ptr<Label> infoText_;
};

} // namespace zoltary
