/*
 * Keeps the lobby's tables in step with the server: users take and leave seats, and the list of
 * running games goes to the views. The seat notices change the table models and broadcast nothing
 * here, while the games list is stored in no model and travels whole inside its event.
 */
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/net/events/NoticeListener.h"

#include <algorithm>

namespace zoltary {

namespace {

class SitToTableEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const auto user = userDataManager->findUser(values.intAt(0));
        const TableComponentModel* table = tableLayerModel->getTybleById(values.intAt(1));
        // An unknown table gives a null place, so the single test below covers a missing table as
        // well as a missing seat.
        SittingPlaceModel* place = table ? table->getSittingPlace(values.intAt(2)) : nullptr;
        if (user && place)
            place->seat(*user);
    }
};

/// Goes by the user, whatever seat the notice names.
class LeaveTableEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const TableComponentModel* table = tableLayerModel->getTybleById(values.intAt(1));
        if (SittingPlaceModel* place = table ? table->getSittingPlaceBy(values.intAt(0)) : nullptr)
            place->vacate();
    }
};

class GamesListEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const std::vector<int32_t> userIds = values.intsAt(1);
        // The user ids of all games come in one flat list, and this iterator marks where the next
        // game's share begins.
        auto next = userIds.begin();
        std::vector<GameInfo> games;
        for (const PacketValues& record : values.listAt(0).records(2)) {
            const int32_t id = record.intAt(0);
            // Keeps the slice inside the list. With five ids and sizes 3 and 4, the first game
            // takes three and the second is cut to two; a negative size counts as 0.
            const int32_t size = std::clamp<int32_t>(record.intAt(1), 0, userIds.end() - next);
            games.push_back({"Game/" + std::to_string(id), id, size, {next, next + size}});
            next += size;
        }
        broadcast("game", GamesInfoEvent(std::move(games)));
    }
};

} // namespace

void addLobbyListeners(ClassRegistry& registry) {
    registry.addPackage<SitToTableEventListener, LeaveTableEventListener, GamesListEventListener>(
        LISTENER_PACKAGE);
}

} // namespace zoltary
