/*
 * Runs exchange and draw offers between two players, one negotiation at a time. A proposal is
 * checked, sent to the partner and stored in negotiation_ by negotiate, which holds up the turn
 * until an answer, a computer's decision or the timer ends it. A completed or failed exchange and
 * a refused draw end in closeNegotiation, which gives the proposer his remaining time back; an
 * accepted draw ends the game through finish. Both reset negotiation_, so it must be read before
 * they run.
 */
#include "standin/rules/game/Game.h"
#include "standin/rules/game/Strategy.h"
#include "standin/rules/game/Tuning.h"

#include <algorithm>

namespace standin {

void Game::proposeExchange(UserId id, UserId partner, int32_t moneyWanted, int32_t moneyOffered,
                           const Integers& fieldsWanted, const Integers& fieldsOffered) {
    const Offer offer{id, partner, moneyWanted, moneyOffered, fieldsWanted, fieldsOffered};
    if (const auto fault = faultOf(offer)) {
        refuse(id, *fault, partner);
        // The refusal alone would leave the proposer's wait box up.
        if (mayAct(id)) {
            world_.post.send(id, Frame(Packet::ExchangeCancel));
            resumeActing(TIME_AFTER_ACTION);
        }
        return;
    }
    world_.post.send(partner,
                     Frame(Packet::Exchange, id, moneyWanted, moneyOffered, fieldsWanted, fieldsOffered));
    negotiate(offer, false);
}

std::optional<Refusal> Game::faultOf(const Offer& offer) const {
    const auto canGive = [&](UserId id, int32_t money, const Integers& fields) {
        // The floor of zero lets a player in debt still trade fields with no money on his side,
        // while a negative amount fails.
        return money >= 0 && money <= std::max(player(id).money, 0) &&
               std::ranges::all_of(fields, [&](int32_t field) {
                   // The count rejects a field listed twice, which would otherwise pass the
                   // ownership test both times.
                   return board_.owns(id, field) && board_.isGroupBare(field) &&
                          std::ranges::count(fields, field) == 1;
               });
    };
    if (!mayAct(offer.proposer) || !canGive(offer.proposer, offer.moneyOffered, offer.fieldsOffered))
        return Refusal::ExchangeOffered;
    // Naming oneself or a player who is out is reported as a fault on the wanted side.
    if (offer.partner == offer.proposer || !isPlaying(offer.partner) ||
        !canGive(offer.partner, offer.moneyWanted, offer.fieldsWanted))
        return Refusal::ExchangeWanted;
    return std::nullopt;
}

void Game::proposeDraw(UserId id) {
    if (!mayAct(id))
        return;
    const auto remaining = stillPlaying();
    if (remaining.size() != 2) {
        world_.post.send(id, Frame(Packet::DrawReject));
        return resumeActing(TIME_AFTER_ACTION);
    }
    // With exactly two players left, the partner is whichever entry is not the proposer.
    const UserId partner = remaining[remaining[0] == id ? 1 : 0];
    world_.post.send(partner, Frame(Packet::DrawRequest, id));
    negotiate({id, partner}, true);
}

void Game::negotiate(const Offer& offer, bool isDraw) {
    // The time left must be taken before next() sets the timer anew. Taking off the grace keeps it
    // to the time the player was shown, as allow adds the grace again on resuming.
    negotiation_ = {offer, isDraw, timer_.due() - DEADLINE_GRACE - world_.now()};
    phase_ = Phase::Negotiating;
    if (player(offer.partner).isComputer)
        return next(2 * THINKING_TIME, &Game::answerAsComputer);
    // Nobody is there to answer, so the proposer waits a short time instead of the full
    // ANSWER_TIME.
    if (!world_.post.isOnline(offer.partner))
        return next(THINKING_TIME, &Game::breakOff);
    next(ANSWER_TIME + DEADLINE_GRACE, &Game::breakOff);
    announceDeadline();
}

// Guards the four answers: one that comes late, from the wrong player or for the other kind of
// proposal is ignored.
bool Game::isAsked(UserId id, bool forDraw) const {
    return negotiation_ && negotiation_->offer.partner == id && negotiation_->isDraw == forDraw;
}

void Game::answerAsComputer() {
    const Offer offer = negotiation_->offer;
    const Player& partner = player(offer.partner);
    const bool isDraw = negotiation_->isDraw;
    const bool agrees = isDraw ? strategy::acceptsDraw(worth(offer.partner), worth(offer.proposer))
                               : strategy::acceptsExchange(board_, partner, offer);
    // A scripted answer, if there is one, overrides what the strategy decided.
    if (!Script::nextOr(script_.answers, agrees)) {
        remark(partner, Occasion::Declining);
        breakOff();
    } else if (isDraw) {
        acceptDraw(partner.id);
    } else {
        remark(partner, Occasion::Accepting);
        acceptExchange(partner.id);
    }
}

void Game::acceptExchange(UserId id) {
    if (!isAsked(id, false))
        return;
    carryOut(negotiation_->offer);
    closeNegotiation();
}

void Game::rejectExchange(UserId id) {
    if (isAsked(id, false))
        breakOff();
}

void Game::acceptDraw(UserId id) {
    // Both remaining players go in as winners, which finish treats as a draw.
    if (isAsked(id, true))
        finish(stillPlaying());
}

void Game::rejectDraw(UserId id) {
    if (isAsked(id, true))
        breakOff();
}

void Game::carryOut(const Offer& offer) {
    // The two credits cancel out: with 30000 wanted and 10000 offered, the proposer gains 20000
    // and the partner loses 20000.
    credit(edit(offer.proposer), offer.moneyWanted - offer.moneyOffered);
    credit(edit(offer.partner), offer.moneyOffered - offer.moneyWanted);
    // Just the owner changes, so a mortgage stays on the field and passes to its new owner.
    for (int32_t field : offer.fieldsOffered)
        board_[field].owner = offer.partner;
    for (int32_t field : offer.fieldsWanted)
        board_[field].owner = offer.proposer;
    announce(Frame(Packet::ExchangeDone, offer.partner, offer.proposer, offer.moneyWanted, offer.moneyOffered,
                   offer.fieldsWanted, offer.fieldsOffered));
}

void Game::breakOff() {
    const Frame notice(negotiation_->isDraw ? Packet::DrawReject : Packet::ExchangeCancel);
    world_.post.send(negotiation_->offer.proposer, notice);
    world_.post.send(negotiation_->offer.partner, notice);
    closeNegotiation();
}

void Game::closeNegotiation() {
    const Millis timeLeft = negotiation_->timeLeft;
    negotiation_.reset();
    // A proposal made in the last moments still leaves the proposer TIME_AFTER_ACTION to go on.
    resumeActing(std::max(timeLeft, TIME_AFTER_ACTION));
}

} // namespace standin
