/*
 * Draws a tile's white card, owner tint, mortgage shade, picture and level strip. The children are
 * made for the unturned box, then layoutChildren() turns all but the picture to suit the field's
 * row. updateView() reads the field and redraws what can change, so createChildren() must have run
 * before it.
 */
#include "gameui/gamefield/tiles/FieldViewBackground.h"

#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "gameui/gamefield/tiles/FieldLevelView.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "tenura/gamefield/Field.h"
#include "ui/components/Placement.h"

namespace zoltary {

namespace {

constexpr double STRIP_HEIGHT = 14;
const Fill MORTGAGE_SHADE{0x000000, 0.8};

Fill ownerTint(const Rect& card, uint32_t color) {
    return Fill::linear({0, card.y}, {0, card.bottom()},
                        {{15 / 255.0, color, 0.8}, {125 / 255.0, color, 0.3}, {1, color, 0.1}});
}

} // namespace

FieldViewBackground::FieldViewBackground(const Field& fieldData, double width, double height)
    : fieldData_(fieldData) {
    width_ = width;
    height_ = height;
}

Rect FieldViewBackground::card() const {
    return {0, STRIP_HEIGHT, width(), height() - STRIP_HEIGHT};
}

void FieldViewBackground::createChildren() {
    backgroundContainer_ = addChild(make<Sprite>());
    backgroundContainer_->graphics().fillRect(card(), 0xFFFFFF);
    overlayContainer_ = addChild(make<Sprite>());
    iconView_ = addChild(createFieldIcon(fieldData_));
    levelIndicator_ = addChild(make<FieldLevelView>(fieldData_, width(), STRIP_HEIGHT));
}

void FieldViewBackground::layoutChildren() {
    UIComponent::layoutChildren();
    const Point centre = area().centre();
    // A row value of 2 gives 180 degrees. The shifts to the origin and back make the turn go round
    // the middle of the box.
    const double angle = 90 * static_cast<int>(GameFieldUIUtils::rowOf(fieldData_.index));
    const Matrix turn =
        Matrix().translated(-centre.x, -centre.y).rotated(angle).translated(centre.x, centre.y);
    backgroundContainer_->setMatrix(turn);
    overlayContainer_->setMatrix(turn);
    levelIndicator_->setMatrix(turn);

    // The picture gets no matrix, so it is centred on the card's turned bounds to lie on the card
    // and still be upright.
    backgroundBorder = turn.mapRect(card());
    centreIn(iconView_, backgroundBorder);
}

void FieldViewBackground::updateView() {
    levelIndicator_->showLevel(fieldData_.level());
    drawOverlay();
}

void FieldViewBackground::drawOverlay() {
    // Clearing first takes the old tint away when a field loses its owner. The mortgage shade goes
    // over the tint, and only on an owned field.
    Graphics& overlay = overlayContainer_->graphics().clear();
    if (!fieldData_.owner())
        return;
    overlay.fillRect(card(), ownerTint(card(), fieldData_.ownerColor()));
    if (fieldData_.mortgage())
        overlay.fillRect(card(), MORTGAGE_SHADE);
}

void FieldViewBackground::settle() {
    levelIndicator_->settle();
}

} // namespace zoltary
