/*
 * Keeps a seat and its user pointing at each other. seat() and vacate() both go through
 * setSittingPlayer(), which changes the two sides together.
 */
#include "tenura/lobby/SittingPlaceModel.h"

#include "tenura/lobby/TableComponentModel.h"

namespace zoltary {

SittingPlaceModel::SittingPlaceModel(TableComponentModel& table, int32_t sittingPlaceIndex)
    : ObjectProxy(/*autoUpdate*/ true), sittingPlaceIndex(sittingPlaceIndex), ownTable(&table),
      price(table.price), priceType(table.priceType) {}

void SittingPlaceModel::seat(UserData& user) {
    // Without this the user's former seat would go on naming him.
    if (user.sittingPalce)
        user.sittingPalce->vacate();
    setSittingPlayer(&user);
}

void SittingPlaceModel::vacate() {
    setSittingPlayer(nullptr);
}

void SittingPlaceModel::setSittingPlayer(UserData* user) {
    // The previous sitter must be released while sittingPlayer_ still points to him.
    if (sittingPlayer_)
        sittingPlayer_->sittingPalce = nullptr;
    sittingPlayer_ = user;
    if (user)
        user->sittingPalce = this;
    markField("sittingPlayer");
}

} // namespace zoltary
