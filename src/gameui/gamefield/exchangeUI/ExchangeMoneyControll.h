#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class ExchangeSlider;
struct ExchangeFieldsModel;

/// The money that the local player offers in an exchange, and the money that he asks for.
class ExchangeMoneyControll : public UIComponent {
public:
    explicit ExchangeMoneyControll(const ExchangeFieldsModel& exchangeModel) : model_(exchangeModel) {}

    /// Each side may pay what it has now.
    void show();
    void fsMode();
    int32_t offerPrice() const;
    int32_t wantedPrice() const;

    std::shared_ptr<ExchangeSlider> mySlider;
    std::shared_ptr<ExchangeSlider> hisSlider;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    const ExchangeFieldsModel& model_;
};

} // namespace zoltary
