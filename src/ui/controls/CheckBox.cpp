/*
 * Shows one of two pictures for a boolean state; a change of the state lays out again at once,
 * which swaps the picture and takes over its size.
 */
#include "ui/controls/CheckBox.h"

#include "ui/components/Chores.h"

#include <utility>

namespace zoltary {

void CheckBox::buildStyleSheet() {
    addStyleSheet("selectedView", selectedView_);
    addStyleSheet("normalView", normalView_);
}

void CheckBox::createChildren() {
    requirePicture(normalView_, "normalView");
    requirePicture(selectedView_, "selectedView");
    view_ = addChild(make<Bitmap>());
}

void CheckBox::initialize() {
    onPress(*this, {this, &CheckBox::toggle});
}

void CheckBox::layoutChildren() {
    UIComponent::layoutChildren();
    view_->setBitmapData(selected_ ? selectedView_ : normalView_);
    setSize(view_->width(), view_->height());
}

void CheckBox::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected)
        onResize();
}

void CheckBox::toggle() {
    // The state changes first, so a listener reads the new value.
    setSelected(!selected_);
    dispatchEvent(Event::CHANGE);
}

void CheckBox::destroy() {
    UIComponent::destroy();
    // view_ is no sub-component, so the base leaves it attached.
    removeChild(view_);
}

} // namespace zoltary
