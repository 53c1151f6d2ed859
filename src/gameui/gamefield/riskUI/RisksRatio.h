#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class CheckBoxWithLabel;
class Label;

/// The multiplier of the risk game: three boxes, of which exactly one is ticked.
class RisksRatio : public UIComponent {
public:
    /// 0 for x2, 1 for x3 and 2 for x5.
    int32_t getValue() const { return selected_; }
    void fsMode();

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    void select(int32_t index);

    std::shared_ptr<Label> hint_;
    std::vector<std::shared_ptr<CheckBoxWithLabel>> boxes_;
    int32_t selected_ = 0;
};

} // namespace zoltary
