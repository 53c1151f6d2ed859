/*
 * Keeps one table that links each refusal code to its name and to the input lock's wait that it
 * ends. Both public functions search it through findRefusal() and differ only in the column they
 * return.
 */
#include "tenura/core/ErrorCodes.h"

#include <algorithm>

namespace zoltary {

namespace {

struct Refusal {
    int32_t code;
    const char* name;
    std::optional<AppLocker::Reason> wait;
};

using enum AppLocker::Reason;

// Yields the code and its spelling from a single word, so the number and the name in a row cannot
// drift apart.
#define CODE(name) ErrorCodes::name, #name
// Rows without a second entry leave the wait empty. A new code needs a row here; otherwise its
// message is "NO ERROR CODE" and no wait is reported for it.
constexpr Refusal REFUSALS[] = {
    {CODE(BIY_FIELD_WRONG_TYPE), WAIT_BUY_RESPONCE},
    {CODE(BUY_FIELD_ALREADY_HAVE_OWNER), WAIT_BUY_RESPONCE},
    {CODE(BUY_FIELD_NO_ENOUGHT_MONEY), WAIT_BUY_RESPONCE},
    {CODE(SELL_FIELD_WRONG_OWNER), WAIT_SELL_RESPONCE},
    {CODE(EXCHANGE_FIELD_WATNER_NOT_OWNER)},
    {CODE(EXCHANGE_FIELD_OFERER_NOT_OWNER)},
    {CODE(RAID_FIELD_WRONG_FIELD)},
    {CODE(RISK_FIELD_WRONG_FIELD)},
    {CODE(UPGRADE_FIELD_NOT_ENOUGHT_MONEY), WAIT_UPGRADE_RESPONCE},
    {CODE(UPGRADE_FIELD_NOT_YOUR), WAIT_UPGRADE_RESPONCE},
    {CODE(UPGRADE_FIELD_NOT_HAVE_OWNER), WAIT_UPGRADE_RESPONCE},
    {CODE(UPGRADE_FIELD_WRONG_TYPE), WAIT_UPGRADE_RESPONCE},
    {CODE(REPURCHASE_FIELD_NOT_HAVE_OWNER), WAIT_REPURCHASE_RESPONCE},
    {CODE(REPURCHASE_FIELD_NOT_YOUR), WAIT_REPURCHASE_RESPONCE},
    {CODE(REPURCHASE_FIELD_NOT_MORTGAGE), WAIT_REPURCHASE_RESPONCE},
    {CODE(MORTGAGE_FIELD_NOT_HAVE_OWNER), WAIT_MORTGAGE_RESPONCE},
    {CODE(MORTGAGE_FIELD_NOT_YOUR), WAIT_MORTGAGE_RESPONCE},
    {CODE(MORTGAGE_FIELD_IS_MORTGAGE), WAIT_MORTGAGE_RESPONCE},
    {CODE(UPGRADE_FIELD_WRONG_INDEX), WAIT_UPGRADE_RESPONCE},
};
#undef CODE

const Refusal* findRefusal(int32_t code) {
    const Refusal* found = std::ranges::find(REFUSALS, code, &Refusal::code);
    return found == std::end(REFUSALS) ? nullptr : found;
}

} // namespace

std::string ErrorCodes::getMessageByCode(int32_t errorId, int32_t extraData) {
    const Refusal* refusal = findRefusal(errorId);
    // The parentheses build a std::string first. Without them the blank would be added to the
    // name's pointer as a number.
    return refusal ? refusal->name + (' ' + std::to_string(extraData)) : "NO ERROR CODE";
}

// Empty both for an unlisted code and for a refusal without a wait: code 4 gives
// WAIT_SELL_RESPONCE, code 5 gives nothing.
std::optional<AppLocker::Reason> ErrorCodes::refusedWait(int32_t errorId) {
    const Refusal* refusal = findRefusal(errorId);
    return refusal ? refusal->wait : std::nullopt;
}

} // namespace zoltary
