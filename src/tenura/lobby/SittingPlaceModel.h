#pragma once

#include "core/datavalue/ObjectProxy.h"
#include "tenura/user/UserData.h"

namespace zoltary {

class TableComponentModel;

/// A seat at a lobby table. Announces "sittingPlayer" at every seat() and vacate().
class SittingPlaceModel : public ObjectProxy {
public:
    SittingPlaceModel(TableComponentModel& table, int32_t sittingPlaceIndex);

    UserData* sittingPlayer() const { return sittingPlayer_; }

    /// The user leaves the seat he held, and whoever sat here loses this one.
    void seat(UserData& user);
    void vacate();

    const int32_t sittingPlaceIndex;
    const Link<TableComponentModel> ownTable;
    const int32_t price;
    const int32_t priceType;

private:
    void setSittingPlayer(UserData* user);

    Link<UserData> sittingPlayer_;
};

} // namespace zoltary
