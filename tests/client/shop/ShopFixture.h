#pragma once

#include "client/support/GameFixture.h"
#include "core/ioc/Context.h"
#include "gameui/dialogs/Alert.h"
#include "tenura/config/Texts.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

class ShopFixture : public GameFixture {
protected:
    using Pair = std::tuple<int32_t, int32_t>;

    UserData& user() const { return bean<UserDataManager>()->localUser(); }

    void setGold(int32_t gold) {
        server.editAccount(me(), [gold](auto& account) { account.gold = gold; });
        settle();
    }

    /// Presses the item, and says yes to the question.
    void buy(const DisplayNode& item) {
        press(item);
        press("alertOkButton");
    }

    /// The kind and the period or pack of each purchase that was sent since the last call.
    std::vector<Pair> purchases() {
        return backEnd.takeRequests<int32_t, int32_t>(standin::Packet::Purchase);
    }
};

} // namespace zoltary
