#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;

/// Says how much was credited today.
class DailyBonusFooter : public UIComponent {
public:
    void show(int32_t value);

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::shared_ptr<Label> before_;
    std::shared_ptr<Label> amount_;
    std::shared_ptr<Label> after_;
};

} // namespace zoltary
