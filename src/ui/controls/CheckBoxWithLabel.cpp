/*
 * Joins a label and a check box into one control that takes the presses itself and passes the new
 * state to the box. The current state is kept in the box alone; the label's width and the box's
 * frame decide the layout and the size.
 */
#include "ui/controls/CheckBoxWithLabel.h"

#include "ui/components/Chores.h"

namespace zoltary {

CheckBoxWithLabel::CheckBoxWithLabel(std::shared_ptr<Style> style, Caption label, bool selected)
    : UIComponent(std::move(style)), firstLabel_(std::move(label)), selectedAtFirst_(selected) {}

void CheckBoxWithLabel::buildStyleSheet() {
    addStyleSheet("font", &CheckBoxWithLabel::setFont);
    addStyleSheet("textColor", &CheckBoxWithLabel::setTextColor);
}

void CheckBoxWithLabel::createChildren() {
    checkBox = make<CheckBox>(style(), selectedAtFirst_);
    // Otherwise a press could flip the box by its own handler as well as by toggle().
    checkBox->setMouseInteraction(false);
    labelView = make<Label>(format_);
    labelView->setCaption(firstLabel_);
}

void CheckBoxWithLabel::updateDisplayList() {
    addChild(labelView);
    addComponent(checkBox);
}

void CheckBoxWithLabel::initialize() {
    setMouseChildren(false);
    onPress(*this, {this, &CheckBoxWithLabel::toggle});
}

void CheckBoxWithLabel::layoutChildren() {
    UIComponent::layoutChildren();
    const Rect box = frameOf(checkBox);
    const LineMetrics line = labelView->lineMetrics(0);
    // A box 20 high beside a line of 14 gives 6, so the box moves up to -3; a box of 10 gives -4,
    // so the label moves to -4.
    const double overhang = box.height - (line.ascent + line.descent);
    checkBox->setPosition(labelView->width(), overhang > 0 ? -overhang / 2 : 0);
    labelView->setY(overhang > 0 ? 0 : overhang / 2 - 2);
    setSize(checkBox->x() + box.width, box.height);
}

void CheckBoxWithLabel::setLabel(Caption label) {
    labelView->setCaption(std::move(label));
    relayout();
}

void CheckBoxWithLabel::setTextColor(uint32_t color) {
    format_.color = color;
    if (labelView)
        labelView->setTextColor(color);
}

void CheckBoxWithLabel::scaleBox(double scale) {
    checkBox->setScale(scale);
    relayout();
}

void CheckBoxWithLabel::toggle() {
    setSelected(!selected());
    dispatchEvent(Event::CHANGE);
}

void CheckBoxWithLabel::destroy() {
    UIComponent::destroy();
    // The base has only detached the box, so it is destroyed here.
    checkBox->destroy();
}

} // namespace zoltary
