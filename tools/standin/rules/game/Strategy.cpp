/*
 * Makes the computer players' choices from the board and the player's money, and returns them for
 * the caller to carry out. Most spending is held to what canSpare allows, which keeps a reserve
 * for rents. Exchanges are judged by valueOfFields: offerToMake drafts an offer with offerFor and,
 * if the partner is a computer player, tests it with the same acceptsExchange that decides on
 * incoming offers.
 */
#include "standin/rules/game/Strategy.h"

#include "standin/rules/game/Tuning.h"

#include <algorithm>
#include <tuple>

namespace standin::strategy {

namespace {

// Kept back for rents.
constexpr int32_t RESERVE = 150000;

// With the reserve of 150000, a price of 200000 needs 350000 in hand.
bool canSpare(const Player& player, int32_t amount) {
    return player.money >= amount + RESERVE;
}

// True if the player has the whole group but this one city. In the group of fields 1 and 3, the
// owner of 1 lacks only 3.
bool lacksOnly(const Board& board, UserId player, int32_t field) {
    return siteAt(field).kind == Kind::City && !board.owns(player, field) &&
           board.countInGroup(player, field) == std::ssize(groupOf(field)) - 1;
}

// A field counts for more the nearer its group is to a tenura.
int64_t valueOfFields(const Board& board, UserId player) {
    int64_t value = 0;
    for (int32_t field : board.fieldsOf(player)) {
        const int32_t price = siteAt(field).price;
        // Counted in quarters of the price: a lone field gives 3 + 1 and so its full price, a
        // tenura 10 and so two and a half times the price. A city of 60000 is worth 60000 alone
        // and 150000 in a tenura. Buildings are not counted.
        const int32_t quarters = board.isTenura(field) ? 10 : 3 + board.countInGroup(player, field);
        value += price / 4 * quarters - (board[field].mortgaged ? price / 2 : 0);
    }
    return value;
}

// Pays with money, or for a last city with the last city of one of its owner's groups.
Offer offerFor(const Board& board, UserId player, int32_t wanted) {
    const UserId owner = board[wanted].owner;
    const int32_t price = siteAt(wanted).price;
    if (!lacksOnly(board, player, wanted))
        return {player, owner, 0, price * 3 / 2, {wanted}};
    // The group must differ, or two players who each hold one city of a pair would merely swap
    // them and both still lack one. The money evens out a dearer city at three times the
    // difference in price, and is never negative.
    for (int32_t own : board.fieldsOf(player))
        if (siteAt(own).group != siteAt(wanted).group && lacksOnly(board, owner, own))
            return {player, owner, 0, std::max(3 * (price - siteAt(own).price), 0), {wanted}, {own}};
    return {player, owner, 0, 3 * price, {wanted}};
}

} // namespace

bool buys(const Board& board, const Player& player) {
    const Site& site = siteAt(player.field);
    if (!site.isForSale() || !board.owns(NOBODY, player.field))
        return false;
    // A field in a group he already has a part of is worth going below the reserve for, as long as
    // some money is left.
    return canSpare(player, site.price) ||
           (player.money > site.price && board.countInGroup(player.id, player.field) > 0);
}

// Prison is a good place once there is nothing left to buy.
bool paysBail(const Board& board, const Player& player) {
    return canSpare(player, BAIL) && board.fieldsOf(NOBODY).size() > 4;
}

// Nothing below 300000, then 10000 for each full 200000, since the division drops the rest:
// 1500000 gives 70000. The cap is reached at 2000000.
int32_t riskStake(const Player& player) {
    return canSpare(player, RESERVE) ? std::min(player.money / 200000 * 10000, MAX_RISK_STAKE) : 0;
}

std::optional<int32_t> fieldToBuildOn(const Board& board, const Player& player,
                                      const std::set<int32_t>& groupsBuiltIn) {
    std::optional<int32_t> dearest;
    for (int32_t field : board.fieldsOf(player.id))
        if (board.canBuildOn(field) && !groupsBuiltIn.contains(siteAt(field).group) &&
            canSpare(player, siteAt(field).buildingPrice(board[field].buildings + 1)))
            dearest = field;
    // The loop doesn't stop at the first match, so this is the last suitable field in the order of
    // fieldsOf.
    return dearest;
}

// Outside a tenura he waits until he could spare three times the price: a field of 100000 needs
// 450000, but only 250000 within a tenura.
std::optional<int32_t> fieldToBuyBack(const Board& board, const Player& player) {
    for (int32_t field : board.fieldsOf(player.id))
        if (board[field].mortgaged && canSpare(player, siteAt(field).price * (board.isTenura(field) ? 1 : 3)))
            return field;
    return std::nullopt;
}

int32_t fieldToCashIn(const Board& board, const Player& player) {
    auto fields = board.fieldsOf(player.id);
    std::erase_if(fields, [&](int32_t field) { return !board.canSell(field); });
    // Tuples compare from left to right and false comes before true, so fields without buildings
    // go first, then those outside a tenura, then the cheapest. At least one field must have
    // passed canSell, as an empty range has no minimum.
    return std::ranges::min(fields, {}, [&](int32_t field) {
        return std::tuple(board[field].buildings > 0, board.isTenura(field), siteAt(field).price);
    });
}

// A person is asked only for the last city of a group; a computer player for whatever he would part with.
std::optional<Offer> offerToMake(const Board& board, const Player& player,
                                 const std::vector<Player>& players) {
    // The first acceptable offer in board order wins. Groups with an unowned city are passed over,
    // and so are those where the owner holds more than the player.
    for (int32_t wanted : fieldsForSale()) {
        const auto owner = std::ranges::find(players, board[wanted].owner, &Player::id);
        if (owner == players.end() || owner->id == player.id || siteAt(wanted).kind != Kind::City ||
            board.countInGroup(NOBODY, wanted) > 0 ||
            board.countInGroup(player.id, wanted) < board.countInGroup(owner->id, wanted))
            continue;

        const Offer offer = offerFor(board, player.id, wanted);
        if (canSpare(player, offer.moneyOffered) &&
            (owner->isComputer ? acceptsExchange(board, *owner, offer) : lacksOnly(board, player.id, wanted)))
            return offer;
    }
    return std::nullopt;
}

// Tries the exchange on a copy of the board and compares what both sides gain. If the owner of
// field 1 offers 180000 for field 3, neither mortgaged, the partner gains 120000 and the proposer
// 60000, so he accepts. For 90000 it would be 30000 against 150000, and he declines.
bool acceptsExchange(const Board& board, const Player& partner, const Offer& offer) {
    Board after = board;
    for (int32_t field : offer.fieldsOffered)
        after[field].owner = offer.partner;
    for (int32_t field : offer.fieldsWanted)
        after[field].owner = offer.proposer;

    // Seen from the partner, so it is negative when he has to pay; only then must he keep the
    // reserve.
    const int64_t cash = int64_t{offer.moneyOffered} - offer.moneyWanted;
    const int64_t ownGain = valueOfFields(after, offer.partner) - valueOfFields(board, offer.partner) + cash;
    const int64_t rivalGain =
        valueOfFields(after, offer.proposer) - valueOfFields(board, offer.proposer) - cash;
    return ownGain >= 0 && 2 * ownGain >= rivalGain && (cash >= 0 || partner.money + cash >= RESERVE);
}

// He agrees unless he is more than a tenth ahead: 1100000 against 1000000 is still a draw.
bool acceptsDraw(int64_t ownWorth, int64_t rivalWorth) {
    return 10 * ownWorth <= 11 * rivalWorth;
}

} // namespace standin::strategy
