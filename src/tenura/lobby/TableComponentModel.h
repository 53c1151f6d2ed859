#pragma once

#include "tenura/lobby/SittingPlaceModel.h"

namespace zoltary {

/// A lobby table with its seats.
class TableComponentModel : public ObjectProxy {
public:
    /// What the stake is paid in.
    static constexpr int32_t GAME_MONEY = 0;
    static constexpr int32_t GOLD = 1;

    TableComponentModel(int32_t sitPlacesCount, int32_t tableIndex, int32_t price, int32_t priceType);

    SittingPlaceModel* getSittingPlace(int32_t index) const;
    SittingPlaceModel* getSittingPlaceBy(int32_t userId) const;
    /// Vacates every seat.
    void clear();

    const int32_t sitPlacesCount;
    const int32_t tableIndex;
    /// The stake.
    const int32_t price;
    const int32_t priceType;
    std::vector<std::shared_ptr<SittingPlaceModel>> sittingPlaces;
};

} // namespace zoltary
