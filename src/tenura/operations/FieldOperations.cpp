#include "tenura/operations/FieldOperations.h"

#include "core/broadcasting/Bus.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameData.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/gamefield/Field.h"

namespace zoltary {

void BuyFieldOperation::execute(PlayerData& buyer, Field& field) {
    const int32_t price = field.getBuyPrice();
    buyer.pay(price);
    buyer.addOwnField(field);
    logAction("logBuyField", buyer.getShortName(), field.name());
    logAction("logSubMoney", buyer.playerName, -price);
    broadcast("game", MoneyUpdateEvent(buyer, -price));
    broadcast("game", DataBusEvent("buyField", std::to_string(field.index)));
}

void SellFieldOperation::execute(PlayerData& seller, Field& field) {
    const int32_t value = field.getSellPrice();
    seller.receive(value);
    if (field.isWay()) {
        giveUp(seller, field);
        logAction("logSellWay", seller.getShortName(), field.name());
    } else if (field.level() > 0) {
        logAction("logSellFilial", seller.getShortName(), field.name());
        field.setLevel(field.level() - 1);
    } else {
        logAction("logSellCity", seller.getShortName(), field.name());
        giveUp(seller, field);
    }
    logAction("logAddMoney", seller.getShortName(), value);
}

void SellFieldOperation::giveUp(PlayerData& seller, Field& field) {
    seller.removeOwnField(field);
    gameData_.removeFromSellList(field.group);
}

} // namespace zoltary
