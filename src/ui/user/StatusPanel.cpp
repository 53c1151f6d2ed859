/*
 * Shows an icon with its number to the right and sizes the panel to fit both. The value is kept as
 * an integer and becomes text when the label is created and again in setValue().
 */
#include "ui/user/StatusPanel.h"

#include "core/utils/Cast.h"
#include "ui/components/Chores.h"
#include "ui/text/Label.h"

namespace zoltary {

StatusPanel::StatusPanel(std::string iconPath, std::string iconName, double value)
    : iconName(std::move(iconName)), iconPath_(std::move(iconPath)) {
    Cast::assign(value_, value);
}

void StatusPanel::createChildren() {
    setCacheAsBitmap(true);
    icon_ = addChild(createSymbol(iconPath_));
    valueLabel = addChild(fixedLabel(std::to_string(value_), 20, 0xFCB23B));
}

void StatusPanel::layoutChildren() {
    UIComponent::layoutChildren();
    placeRightOf(valueLabel, icon_);
    setSize(valueLabel->right(), icon_->height());
}

// Needs the label from createChildren(). Without a formatFunction the plain digits are shown.
void StatusPanel::setValue(double value) {
    Cast::assign(value_, value);
    const std::string digits = std::to_string(value_);
    valueLabel->setText(formatFunction ? formatFunction(digits) : digits);
    onResize();
}

} // namespace zoltary
