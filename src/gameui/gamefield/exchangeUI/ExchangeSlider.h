#pragma once

#include "ui/components/UIComponent.h"
#include "ui/text/Label.h"

namespace zoltary {

class Slider;

/// An amount from 0 to a limit, which is dragged on a slider or typed into the field above it.
class ExchangeSlider : public UIComponent {
public:
    explicit ExchangeSlider(Caption labelValue) : firstLabel_(std::move(labelValue)) {}

    /// Sets the limit, of which a debt leaves nothing, and goes back to 0.
    void setValue(int32_t limit);
    /// Always the amount that is shown.
    int32_t getValue() const { return amount_; }
    void fsMode();

    std::shared_ptr<Label> labelText;
    std::shared_ptr<Slider> slider;
    std::shared_ptr<TextField> valueText;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void followKnob();
    void followTyping();
    void showAmount(int32_t amount, double position);

    Caption firstLabel_;
    int32_t moneyValue_ = 0;
    int32_t amount_ = 0;
    /// Where the knob stood when the amount was set.
    double knobPosition_ = 0;
};

} // namespace zoltary
