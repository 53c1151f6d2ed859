#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Bitmap;
class Label;

/// One day of the series, shaped as an arrow whose point lies over the next day.
class DailyBonusIndicator : public UIComponent {
public:
    /// `index` counts from 1.
    DailyBonusIndicator(int32_t index, int32_t value) : index(index), value(value) {}

    /// Lit: the day has been reached.
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    const int32_t index;
    const int32_t value;

protected:
    void createChildren() override;

private:
    bool selected_ = true;
    std::shared_ptr<Bitmap> body_;
    std::shared_ptr<Bitmap> corner_;
    std::shared_ptr<Label> day_;
    std::shared_ptr<Label> amount_;
};

} // namespace zoltary
