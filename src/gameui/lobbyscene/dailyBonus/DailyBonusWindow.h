#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class DailyBonusFooter;
class DailyBonusIndicator;

/// Shows how far the series of daily bonuses has come. The money is credited before it opens.
class DailyBonusWindow : public UIComponent {
public:
    /// Lights the days up to `day`. `value` is the server's amount, whatever that day's cell says.
    void show(int32_t day, int32_t value);

protected:
    void createChildren() override;

private:
    void addDays();
    void addInviteButton();

    std::vector<std::shared_ptr<DailyBonusIndicator>> indicators_;
    std::shared_ptr<DailyBonusFooter> footer_;
};

} // namespace zoltary
