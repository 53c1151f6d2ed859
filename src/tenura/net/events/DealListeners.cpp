/*
 * Applies the server's notices about exchanges between players and raids on fields. An offer is
 * stored in the game data and shown; the exchange then ends in endExchange(), whether it was
 * accepted or cancelled. The acceptance carries its own prices and fields, so the trade does not
 * read the stored offer. A raid needs just one notice, whose status decides between seizing the
 * field and paying a fine.
 */
#include "core/utils/Wrapping.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

namespace {

std::vector<Field*> propertiesAt(const GameField& board, const std::vector<int32_t>& indexes) {
    std::vector<Field*> fields;
    for (const int32_t index : indexes) {
        // Positions that are off the board or cannot be owned are left out, so the result can be
        // shorter than the list of indexes.
        if (Field* field = board.getProperty(index))
            fields.push_back(field);
    }
    return fields;
}

std::string joinNames(const std::vector<Field*>& fields) {
    std::string names;
    for (const Field* field : fields)
        names += (names.empty() ? "" : ", ") + field->name();
    return names;
}

void endExchange(GameData& game) {
    game.clearExchanges();
    broadcast("game", "hideWaiting");
}

class ExchangeEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        PlayerData* proposer = gameData->getPlayer(values.intAt(0));
        // With an unknown proposer the stored offer stays as it was and no pop-up is asked for.
        if (!proposer)
            return;
        // The offer is filled in before the broadcast, so whoever reacts to it reads the new
        // values.
        ExchangeFieldsModel& offer = gameData->exchangeFieldsOffer;
        offer.playerToExchange = proposer;
        offer.wantedPrice = values.intAt(1);
        offer.offerPrice = values.intAt(2);
        offer.wantedFields = propertiesAt(*gameField, values.intsAt(3));
        offer.offerFields = propertiesAt(*gameField, values.intsAt(4));
        broadcast("game", "showOfferPopUp");
    }
};

class ExchangeApplyEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        PlayerData* partner = gameData->getPlayer(values.intAt(0));
        PlayerData* proposer = gameData->getPlayer(values.intAt(1));
        if (partner && proposer) {
            // The two sums are settled as one difference: 100 at position 2 and 250 at position 3
            // make 150, which the proposer pays and the partner receives. Swapped, they make -150,
            // for a payment the other way.
            settle(*partner, *proposer, wrapSub(values.intAt(3), values.intAt(2)));
            trade(*partner, *proposer, propertiesAt(*gameField, values.intsAt(4)),
                  propertiesAt(*gameField, values.intsAt(5)));
        }
        // Done even when a player is unknown, so that the exchange is closed and the waiting
        // display goes away in any case.
        endExchange(*gameData);
    }

    static void settle(PlayerData& partner, PlayerData& proposer, int32_t difference) {
        proposer.pay(difference);
        partner.receive(difference);
        // Each event has the sign seen by its own player: -150 for the proposer and 150 for the
        // partner. wrapSub() is used because a plain minus would overflow for the lowest 32-bit
        // value.
        broadcast("game", MoneyUpdateEvent(proposer, wrapSub(0, difference)));
        broadcast("game", MoneyUpdateEvent(partner, difference));
    }

    static void trade(PlayerData& partner, PlayerData& proposer, const std::vector<Field*>& wanted,
                      const std::vector<Field*>& offered) {
        // Wanted and offered are meant from the proposer's side: what he offered goes to the
        // partner, and what he wanted comes to him.
        for (Field* field : offered)
            partner.addOwnField(*field);
        for (Field* field : wanted)
            proposer.addOwnField(*field);
        logAction("logExchange", partner.playerName, proposer.playerName);
        logAction("logExchangeCities", joinNames(wanted), joinNames(offered));
    }
};

class ExchangeCancelEventListener : public NoticeListener {
    void apply(const PacketValues&) override { endExchange(*gameData); }
};

class RaidResultEventListener : public NoticeListener {
    static constexpr int32_t NOTHING_HAPPENED = -1;
    static constexpr int32_t FAILED = 0;

    void apply(const PacketValues& values) override {
        PlayerData* raider = gameData->getPlayer(values.intAt(0));
        Field* field = gameField->getProperty(values.intAt(1));
        const int32_t status = values.intAt(2);
        // Any status other than -1 and 0 counts as success. An unknown raider, or a field that
        // cannot be owned, leaves the game unchanged.
        if (raider && field && status != NOTHING_HAPPENED)
            status == FAILED ? fine(*raider, *field) : seize(*raider, *field);
        // Checked on the id itself and outside the condition above, so the local raider's display
        // is cancelled whatever the outcome.
        if (gameData->isLocalPlayer(values.intAt(0)))
            broadcast("game", "cancelMafiaUI");
    }

    /// Buildings and mortgage go with the field.
    static void seize(PlayerData& raider, Field& field) {
        logAction("logRaidSuccess", raider.getShortName(), field.name());
        raider.addOwnField(field);
    }

    static void fine(PlayerData& raider, const Field& field) {
        // The fine is the field's purchase price. At 200 the raider loses 200 and the owner gains
        // 200; for a field without an owner the raider still pays, but nobody receives it.
        const int32_t price = field.getBuyPrice();
        logAction("logRaidFail", raider.getShortName(), field.name());
        logAction("logSubMoney", raider.getShortName(), price);
        broadcast("game", MoneyUpdateEvent(raider, -price));
        if (PlayerData* owner = field.owner()) {
            owner->receive(price);
            logAction("logAddMoney", owner->getShortName(), price);
            broadcast("game", MoneyUpdateEvent(*owner, price));
        }
        raider.pay(price);
    }
};

} // namespace

void addDealListeners(ClassRegistry& registry) {
    registry.addPackage<ExchangeEventListener, ExchangeApplyEventListener, ExchangeCancelEventListener,
                        RaidResultEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
