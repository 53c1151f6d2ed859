/*
 * Builds a lobby table with its seats and finds a seat by its position or by the user in it.
 */
#include "tenura/lobby/TableComponentModel.h"

namespace zoltary {

TableComponentModel::TableComponentModel(int32_t sitPlacesCount, int32_t tableIndex, int32_t price,
                                         int32_t priceType)
    : ObjectProxy(/*autoUpdate*/ true), sitPlacesCount(sitPlacesCount), tableIndex(tableIndex), price(price),
      priceType(priceType) {
    // A seat copies the stake from this table as it is made, so price and priceType must be set
    // before this loop. Seats are added in index order, which lets getSittingPlace() use the index
    // directly.
    for (int32_t index = 0; index < sitPlacesCount; ++index)
        sittingPlaces.push_back(make<SittingPlaceModel>(*this, index));
}

SittingPlaceModel* TableComponentModel::getSittingPlace(int32_t index) const {
    return index >= 0 && index < std::ssize(sittingPlaces) ? sittingPlaces[index].get() : nullptr;
}

SittingPlaceModel* TableComponentModel::getSittingPlaceBy(int32_t userId) const {
    for (const auto& place : sittingPlaces) {
        if (place->sittingPlayer() && place->sittingPlayer()->userId == userId)
            return place.get();
    }
    return nullptr;
}

// The seat objects stay; only their users are removed.
void TableComponentModel::clear() {
    for (const auto& place : sittingPlaces)
        place->vacate();
}

} // namespace zoltary
