/*
 * Offers three multipliers as check boxes that behave like radio buttons. Presses are caught
 * before the boxes handle them and led to select(), the one place where ticks and selected_ change
 * together. The layout stacks the boxes to the right of the hint and takes the component's size
 * from that column.
 */
#include "gameui/gamefield/riskUI/RisksRatio.h"

#include "ui/Toolkit.h"
#include "ui/controls/CheckBoxWithLabel.h"

namespace zoltary {
namespace {

constexpr double GAP = 3;
constexpr double HINT_WIDTH = 110;
constexpr int BEFORE_THE_BOX = 1;

} // namespace

void RisksRatio::createChildren() {
    setMouseEnabled(false);
    hint_ = addChild(
        boldLabel(Caption::computed([] { return localized("riskFieldUiSelectHint") + " "; }), 16, 0));
    hint_->fitWidth(HINT_WIDTH);
    for (int32_t index = 0; const char* label : {"x2", "x3", "x5"}) {
        const auto box = make<CheckBoxWithLabel>(styles().getStyle("checkBoxWithLabelStyle"), label);
        box->labelView->applyFormat(boldFormat(16, 0));
        box->relayout();
        // Takes index by value, so each handler keeps the number of its own box while the loop
        // counts on.
        const auto pick = [this, index](const Event& press) {
            // With the priority given below, this runs ahead of the box's own press handling and
            // stops it. Otherwise a box could toggle itself, and a press on the ticked one would
            // leave none ticked.
            press.stopImmediatePropagation();
            select(index);
        };
        onPress(box, {this, pick}, BEFORE_THE_BOX);
        boxes_.push_back(addComponent(box));
        ++index;
    }
    // Needs the boxes to exist, since select() indexes them.
    select(0);
}

void RisksRatio::layoutChildren() {
    UIComponent::layoutChildren();
    const Rect column =
        placeColumn({boxes_.begin(), boxes_.end()}, GAP, {hint_->width(), 0}, Anchor::TOP_LEFT);
    setSize(column.right(), column.bottom());
    // A labelled box has its origin at its text, and reaches above it.
    for (const auto& box : boxes_)
        box->setY(box->y() - box->checkBox->y());
    placeIn(hint_, area(), Anchor::LEFT);
}

void RisksRatio::fsMode() {
    hint_->setTextColor(0xFFFFFF);
    for (const auto& box : boxes_) {
        box->setTextColor(0xFFFFFF);
        box->fsMode();
    }
    onResize();
}

// Unticks before it ticks, so choosing the current box again leaves it ticked.
void RisksRatio::select(int32_t index) {
    boxes_[selected_]->setSelected(false);
    boxes_[index]->setSelected(true);
    selected_ = index;
}

} // namespace zoltary
