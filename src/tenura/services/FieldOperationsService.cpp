#include "tenura/services/FieldOperationsService.h"

#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameData.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/gamefield/GameField.h"

namespace zoltary {

void FieldOperationsService::describeClass(ClassBuilder<FieldOperationsService>& type) {
    type.named("tenura.services.FieldOperationsService")
        .property("gameField", &FieldOperationsService::gameField)
        .property("gameData", &FieldOperationsService::gameData)
        .operation("initialize", &FieldOperationsService::initialize);
}

void FieldOperationsService::initialize() {
    sale_.emplace(*gameData);
}

void FieldOperationsService::buyField(Field& field, PlayerData& buyer) {
    BuyFieldOperation::execute(buyer, field);
}

void FieldOperationsService::sellField(Field& field, PlayerData& seller) {
    sale_.value().execute(seller, field);
}

void FieldOperationsService::mortgageFeld(Field& field, PlayerData& player) {
    const int32_t loan = field.getBuyPrice() / 2;
    field.setMortgage(true);
    player.receive(loan);
    logAction("logAddMoney", player.getShortName(), loan);
    broadcast("game", MoneyUpdateEvent(player, loan));
}

void FieldOperationsService::repurchaseField(Field& field, PlayerData& player) {
    const int32_t price = field.getBuyPrice();
    field.setMortgage(false);
    player.pay(price);
    logAction("logSubMoney", player.getShortName(), price);
    broadcast("game", MoneyUpdateEvent(player, -price));
}

} // namespace zoltary
