/*
 * Lays out a cell for each smile of the map in two rows and draws a ground behind them. A press on
 * a cell sends its code in a SELECT_SMILE event.
 */
#include "ui/textengine/SmilesViewControll.h"

#include "core/broadcasting/BusEvents.h"
#include "ui/components/Chores.h"
#include "ui/effects/OverEffect.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr double CELL = 24;
constexpr double PITCH = CELL + 4;

} // namespace

void SmilesViewControll::createChildren() {
    Point place;
    for (int index = 0; index < smilesMap_.smilesLiength(); ++index) {
        addComponent(createCell(index))->setPosition(place);
        place.x += PITCH;
        // The width keeps the longer row and includes the gap after its last smile: seven smiles
        // give 7 * 28 = 196.
        setSize(std::max(width_, place.x), place.y + CELL + 1);
        // The break comes after this smile, so with rows_ at 6 the first row holds seven, 0 to 6.
        if (index == rows_)
            place = {0, PITCH};
    }
    // The ground reaches out on the left and at the top, for an even margin round the smiles.
    graphics().fillRoundRect({-4, -2, width_ + 4, height_ + 2}, 6, 0xCCCCCC, {1, 0xFCB23B});
}

std::shared_ptr<UIComponent> SmilesViewControll::createCell(int index) {
    auto cell = make<UIComponent>();
    cell->addChild(smilesMap_.getSmileByIndex(index))->setSize(CELL, CELL);
    cell->setSize(CELL, CELL);
    cell->setEffect(make<OverEffect>(55, true));
    onPress(cell, {this, [this, index] {
                       dispatchEvent(DataBusEvent(SELECT_SMILE, smilesMap_.getIdendByIndex(index)));
                   }});
    return cell;
}

} // namespace zoltary
