/*
 * Keeps the changeable state of a field and derives its prices from it. The setters store a value
 * and mark the member for listeners, while the prices are worked out anew at each call from
 * priceData, the level and the tenura mark.
 */
#include "tenura/gamefield/Field.h"

#include "tenura/config/Texts.h"
#include "tenura/player/PlayerData.h"

#include <algorithm>

namespace zoltary {

// The first owner is stored directly, without an announcement.
Field::Field(int32_t index, int32_t type, PlayerData* owner)
    : ObjectProxy(/*autoUpdate*/ true), index(index), type(type), owner_(owner) {}

std::string Field::name() const {
    return localized("field" + std::to_string(index));
}

void Field::setOwner(PlayerData* owner) {
    owner_ = owner;
    markField("owner");
}

uint32_t Field::ownerColor() const {
    return owner_ ? owner_->playerColor : 0;
}

void Field::setLevel(int32_t level) {
    // Out of range values are pulled in: 7 becomes 5 and -1 becomes 0.
    level_ = std::clamp(level, 0, maxLevel);
    markField("level");
}

void Field::setMortgage(bool mortgage) {
    mortgage_ = mortgage;
    markField("mortgage");
}

void Field::setTenura(bool isTenura) {
    isTenura_ = isTenura;
    markField("isTenura");
}

int32_t Field::buildingPrice(int32_t level) const {
    // level is the step that the building completes, so only 5 costs the holding price.
    return level == maxLevel ? priceData.value().holdingPrice : priceData.value().upgradePrice;
}

int32_t Field::getSellPrice() const {
    // Half of what was paid last. A city bought for 60'000 with branches at 50'000 returns 25'000
    // at level 1 and 30'000 when bare.
    return (level_ > 0 ? getSellUpgradePrice() : getBuyPrice()) / 2;
}

int32_t Field::getStayingPrice() const {
    const auto& rents = priceData.value().levelStandInPrices;
    // A transport field has no rent for the top level.
    const int32_t rent = rents.at(std::min<size_t>(level_, rents.size() - 1));
    // The tenura doubles only the bare rent; from the first building on, the table's rent applies.
    return level_ == 0 && isTenura() ? 2 * rent : rent;
}

int32_t Field::capitalPrice() const {
    int32_t buildings = 0;
    // Buildings count at half their cost: with the prices 60'000 and 50'000, level 2 gives 60'000
    // + 100'000 / 2 = 110'000.
    for (int32_t level = 1; level <= level_; ++level)
        buildings += buildingPrice(level);
    return getBuyPrice() + buildings / 2;
}

void Field::clear() {
    // Uses the setters so that all four changes are announced and overrides of the virtual ones
    // run.
    setTenura(false);
    setMortgage(false);
    setOwner(nullptr);
    setLevel(0);
}

} // namespace zoltary
