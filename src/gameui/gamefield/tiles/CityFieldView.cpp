/*
 * Shows a field as a background with a text layer on top and redraws both when the field changes.
 * The moderator watches four members of the field and calls redraw() for them, so no caller has to
 * report a change. settle() is passed on to both layers.
 */
#include "gameui/gamefield/tiles/CityFieldView.h"

#include "gameui/gamefield/tiles/FieldViewBackground.h"
#include "gameui/gamefield/tiles/FieldViewTextLayer.h"
#include "tenura/gamefield/Field.h"

namespace zoltary {

void CityFieldView::createChildren() {
    backgroundView_ = addChild(make<FieldViewBackground>(fieldData, width(), height()));
    fieldViewText_ = addChild(make<FieldViewTextLayer>(fieldData));

    // The texts are laid out inside the background's border, so the background has to be made
    // first.
    const Rect& card = backgroundView_->backgroundBorder;
    fieldViewText_->setPosition(card.x, card.y);
    fieldViewText_->relayout(card.width, card.height);
}

void CityFieldView::initialize() {
    moderator_.setModel(fieldData);
    for (const char* member : {"owner", "level", "isTenura", "mortgage"})
        moderator_.bind({this, &CityFieldView::redraw}, member);
    // Draws the field's present state, without waiting for a first change.
    redraw();
}

void CityFieldView::redraw() {
    backgroundView_->updateView();
    fieldViewText_->updateData();
}

void CityFieldView::settle() {
    backgroundView_->settle();
    fieldViewText_->settle();
}

} // namespace zoltary
