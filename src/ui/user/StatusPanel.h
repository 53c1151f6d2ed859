#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;

/// A library symbol with a large number beside it.
class StatusPanel : public UIComponent {
public:
    StatusPanel(std::string iconPath, std::string iconName, double value);

    int32_t value() const { return value_; }
    /// Drops the fraction and wraps at 32 bits.
    void setValue(double value);

    /// From the value's decimal text to the text shown, such as TextUtils::formatToMoney. It counts from the
    /// next setValue().
    std::function<std::string(const std::string&)> formatFunction;
    std::string iconName;
    std::shared_ptr<Label> valueLabel;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::string iconPath_;
    int32_t value_ = 0;
    std::shared_ptr<DisplayNode> icon_;
};

} // namespace zoltary
