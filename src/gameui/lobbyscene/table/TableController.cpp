/*
 * Turns a press on a seat into taking or leaving it. One listener on the layer serves all seats,
 * since their events bubble up. A press on one's own seat frees it; a press on a free seat takes
 * it if the user can pay; any other press does nothing.
 */
#include "gameui/lobbyscene/table/TableController.h"

#include "core/ioc/Context.h"
#include "gameui/lobbyscene/table/TableButton.h"
#include "gameui/lobbyscene/table/TablesLayer.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/LobbyCommands.h"
#include "tenura/lobby/SittingPlaceModel.h"
#include "tenura/lobby/TableComponentModel.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

namespace {

bool canAfford(const UserData& user, const SittingPlaceModel& seat) {
    // The seat's currency decides which purse counts; the other one cannot make up a shortfall.
    const int32_t money = seat.priceType == TableComponentModel::GOLD ? user.money_real : user.money_game;
    return user.energy >= 1 && money >= seat.price;
}

} // namespace

void TableController::describeClass(ClassBuilder<TableController>& type) {
    type.named("gameui.lobbyscene.table.logic.TableController")
        .property("userDataManager", &TableController::userDataManager);
}

void TableController::initialize(TablesLayer& tablesLayer) {
    tablesLayer.addEventListener(TableButton::SELECT, {this, &TableController::onSeatPress});
}

void TableController::onSeatPress(const Event& event) {
    SittingPlaceModel& seat = *dynamic_cast<TableButton&>(*event.target()).sittingPlaceModel;
    UserData& user = userDataManager->localUser();

    // Compares addresses, not ids: the seat must hold the very object that localUser returns.
    if (seat.sittingPlayer() == &user) {
        seat.vacate();
        CommandsManager::execute<FreeSittingPlace>();
    } else if (!seat.sittingPlayer() && canAfford(user, seat)) {
        seat.seat(user);
        CommandsManager::execute<TakeSittingPlaceCommand>(seat.ownTable->tableIndex, seat.sittingPlaceIndex);
    }
}

} // namespace zoltary
