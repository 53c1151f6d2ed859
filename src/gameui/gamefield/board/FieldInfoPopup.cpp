/*
 * Shows a field's card after a short delay. A press stores the tile and starts the timer; when it
 * runs out, showPopUp fills the card, places it and outlines both card and tile. Hiding cancels a
 * card that is still pending as well as one that is up.
 */
#include "gameui/gamefield/board/FieldInfoPopup.h"

#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/cardPreview/CardPreview.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/Group.h"

namespace zoltary {

namespace {

constexpr uint32_t NO_GROUP_COLOR = 0x666666;

} // namespace

void FieldInfoPopup::fill(const Field& field) {
    removeComponents();
    const auto cardPreview = addComponent(make<CardPreview>(field));
    setSize(cardPreview->width(), cardPreview->height());
}

FieldInfoPopupController::FieldInfoPopupController(std::shared_ptr<FieldInfoPopup> fieldInfoPopup,
                                                   GameFieldView& fieldsView)
    : fieldInfoPopup_(std::move(fieldInfoPopup)), fieldsView_(&fieldsView) {}

// A press on another tile within the delay replaces the stored one and starts the wait again, so
// only the last tile gets its card.
void FieldInfoPopupController::initShowTimer(FieldViewBase& tile) {
    fieldToSelect_ = &tile;
    showDelay_.restart();
}

void FieldInfoPopupController::hidePopUp() {
    showDelay_.stop();
    fieldsView_->removeComponent(fieldInfoPopup_);
}

// The card must be filled before it is placed, since its position depends on the size that fill
// sets. It is added after the tile.
void FieldInfoPopupController::showPopUp() {
    const Field& field = fieldToSelect_->fieldData;
    fieldInfoPopup_->fill(field);
    const Size size{fieldInfoPopup_->width(), fieldInfoPopup_->height()};
    fieldInfoPopup_->setPosition(GameFieldUIUtils::cardPosition(field.index, size));

    GlowFilter& outline = fieldsView_->outlineFilter;
    outline.color = field.group ? field.group->color : NO_GROUP_COLOR;
    fieldsView_->addChild(share(*fieldToSelect_))->setFilters({outline});
    fieldsView_->addComponent(fieldInfoPopup_)->setFilters({outline});
}

} // namespace zoltary
