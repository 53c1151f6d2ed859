#pragma once

#include "tenura/core/AppLocker.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zoltary {

/// Why the server refused an action.
struct ErrorCodes {
    enum : int32_t {
        BIY_FIELD_WRONG_TYPE = 1,
        BUY_FIELD_ALREADY_HAVE_OWNER = 2,
        BUY_FIELD_NO_ENOUGHT_MONEY = 3,
        SELL_FIELD_WRONG_OWNER = 4,
        EXCHANGE_FIELD_WATNER_NOT_OWNER = 5,
        EXCHANGE_FIELD_OFERER_NOT_OWNER = 6,
        RAID_FIELD_WRONG_FIELD = 7,
        RISK_FIELD_WRONG_FIELD = 8,
        UPGRADE_FIELD_NOT_ENOUGHT_MONEY = 9,
        UPGRADE_FIELD_NOT_YOUR = 10,
        UPGRADE_FIELD_NOT_HAVE_OWNER = 11,
        UPGRADE_FIELD_WRONG_TYPE = 12,
        REPURCHASE_FIELD_NOT_HAVE_OWNER = 13,
        REPURCHASE_FIELD_NOT_YOUR = 14,
        REPURCHASE_FIELD_NOT_MORTGAGE = 15,
        MORTGAGE_FIELD_NOT_HAVE_OWNER = 16,
        MORTGAGE_FIELD_NOT_YOUR = 17,
        MORTGAGE_FIELD_IS_MORTGAGE = 18,
        UPGRADE_FIELD_WRONG_INDEX = 19,
    };

    /// "SELL_FIELD_WRONG_OWNER 7", or "NO ERROR CODE" for a code that is not listed.
    static std::string getMessageByCode(int32_t errorId, int32_t extraData);
    /// The wait of the input lock that the refusal ends. Exchanges, raids and the risk game take no lock.
    static std::optional<AppLocker::Reason> refusedWait(int32_t errorId);
};

/// Shows a refusal to the player. The error listener looks for one in the container.
class IErrorService {
public:
    virtual void showError(int32_t errorId, int32_t extraData) = 0;

protected:
    ~IErrorService() = default;
};

} // namespace zoltary
