/*
 * Handles what a field does to the player who reaches it and the choices it offers. land runs when
 * the client reports arrival or the timer gives up waiting; it sends the player on, imprisons him,
 * demands racket money, or applies the field and opens the acting phase. answerRacket, risk and
 * raid then serve the special fields. turn_ holds the pending demand and the usedField mark, which
 * risk and raids share, and script_ can replace the random results.
 */
#include "standin/rules/game/Cards.h"
#include "standin/rules/game/Game.h"
#include "standin/rules/game/Tuning.h"

#include <algorithm>

namespace standin {

namespace {

constexpr int32_t TOLL = 50000;
constexpr int32_t TAX = 100000;
constexpr int32_t BONUS = 100000;
// Rent from this amount on draws a remark from the payer; the sum charged is not affected.
constexpr int32_t PAINFUL_RENT = 200000;
constexpr int32_t MONEY_TREE_GIFTS[] = {50000, 75000, 100000, 150000};
constexpr int32_t RACKET_DEMANDS[] = {30000, 50000, 70000, 100000};
// Each number is both the odds and the payout: choice 2 wins one time in five and returns five
// times the stake.
constexpr int32_t RISK_MULTIPLIERS[] = {2, 3, 5};

enum RaidStatus : int32_t { RAID_VOID = -1, RAID_FAILED, RAID_SUCCEEDED };

} // namespace

// In the Moving phase the report lands the token at once, ahead of the timer that awaitArrival set
// to do the same.
void Game::arrive(UserId id) {
    if (mayAct(id, Phase::Moving))
        return land();
    if (!mayAct(id) && !mayAct(id, Phase::Racket))
        return;

    // A client that was restored in mid-turn reports its token again and needs its choices back.
    world_.post.send(id, Frame(Packet::Arrived, id, current().field));
    if (phase_ == Phase::Racket) {
        world_.post.send(id, Frame(Packet::RacketDemand, turn_.racketDemand));
        allow(TURN_TIME);
    } else {
        resumeActing(TURN_TIME);
    }
}

void Game::land() {
    Player& player = onTurn();
    const Kind kind = siteAt(player.field).kind;
    // An arrival notice here would open the action panel under the jumping token.
    if (kind == Kind::Compass) {
        phase_ = Phase::Pause;
        // The jump ends in awaitArrival, so land runs a second time, now for the target field, and
        // that one sends the arrival notice.
        return next(BEAT, &Game::followCompass);
    }

    // It goes first: the client clears its hint on this notice, and a card or a demand must outlive that.
    announce(Frame(Packet::Arrived, player.id, player.field));
    if (kind == Kind::Prison)
        return imprison();
    if (kind == Kind::Racket) {
        phase_ = Phase::Racket;
        // The demand is kept for the turn because answerRacket charges it and a restored client is
        // told it again.
        turn_.racketDemand = random_.pick(RACKET_DEMANDS);
        world_.post.send(player.id, Frame(Packet::RacketDemand, turn_.racketDemand));
        return allow(TURN_TIME);
    }

    applyField(player);
    // This must follow applyField, since the balance after rent or a card decides how much time
    // the player gets.
    beginActing();
    // Replaces the shorter or longer wait that beginActing has just set for a computer, so that
    // people can read the card.
    if (player.isComputer && (kind == Kind::Surprise || kind == Kind::Love))
        next(READING_TIME, &Game::playAsComputer);
}

void Game::followCompass() {
    Player& player = onTurn();
    // The random pick is evaluated before nextOr looks at the script, so a scripted target
    // replaces it but does not prevent the draw.
    player.field = Script::nextOr(script_.compassTargets, random_.pick(fieldsForSale()));
    announce(Frame(Packet::Compass, player.id, player.field));
    awaitArrival(COMPASS_JUMP_TIME);
}

void Game::applyField(Player& player) {
    switch (siteAt(player.field).kind) {
    case Kind::City:
    case Kind::Transport:
        return chargeRent(player);
    case Kind::Surprise:
    case Kind::Love:
        return drawCard(player);
    case Kind::Toll:
        return pay(player, -TOLL, Reason::Toll);
    case Kind::Tax:
        return pay(player, -TAX, Reason::Tax);
    case Kind::MoneyTree:
        return pay(player, random_.pick(MONEY_TREE_GIFTS), Reason::MoneyTree);
    case Kind::Bonus:
        if (world_.accounts.at(player.id).bonus.isActive(world_.now()))
            pay(player, BONUS, Reason::Bonus);
        return;
    case Kind::Mafia:
        // The client offers no choice of victim, so the raid comes by itself.
        tryRaid(stillPlaying());
        return;
    default:
        return;
    }
}

void Game::chargeRent(Player& player) {
    const Deed& deed = board_[player.field];
    // A mortgaged field earns its owner nothing until it is bought back.
    if (deed.owner == NOBODY || deed.owner == player.id || deed.mortgaged)
        return;
    const int32_t rent = board_.rent(player.field);
    // The full rent is moved even if the payer cannot cover it. His balance may drop below zero,
    // and he has until the end of the turn to raise money.
    credit(player, -rent);
    credit(edit(deed.owner), rent);
    announce(Frame(Packet::Rent, player.field, player.id, deed.owner, rent));
    if (rent >= PAINFUL_RENT)
        remark(player, Occasion::HighRent);
}

void Game::drawCard(Player& player) {
    const bool isLove = siteAt(player.field).kind == Kind::Love;
    const auto deck = isLove ? loveCards() : surpriseCards();
    const int32_t number = Script::nextOr(script_.cards, random_.pick(deck).number);
    announce(Frame(Packet::Card, number));
    // A scripted number that is not in this deck is still announced but pays nothing.
    if (const auto card = std::ranges::find(deck, number, &Card::number); card != deck.end())
        pay(player, card->amount, isLove ? Reason::Love : Reason::Surprise);
}

void Game::beginActing() {
    phase_ = Phase::Acting;
    allow(current().money > 0 ? TURN_TIME : LONG_TURN_TIME);
}

// The client decides afresh what to offer, which on the racket field is nothing, not even the end of the
// turn.
void Game::resumeActing(Millis time) {
    phase_ = Phase::Acting;
    // timeOut then ends the turn for a person here. A computer needs no panel and goes on through
    // allow.
    if (siteAt(current().field).kind == Kind::Racket && !current().isComputer)
        next(THINKING_TIME, &Game::timeOut);
    else
        allow(time);
}

void Game::answerRacket(UserId id, int32_t callPolice) {
    if (!mayAct(id, Phase::Racket))
        return;
    int32_t amount = turn_.racketDemand;
    // On a demand of 50000, paying costs 50000; calling the police costs nothing or 100000, with
    // even odds unless scripted.
    if (callPolice)
        amount *= Script::nextOr(script_.luck, random_.oneIn(2)) ? 0 : 2;
    world_.post.send(id, Frame(Packet::RacketAnswer, amount));
    pay(onTurn(), -amount, Reason::Racket);
    beginActing();
}

void Game::risk(UserId id, int32_t choice, int32_t stake) {
    // The choice is checked before it indexes RISK_MULTIPLIERS. The clamp makes zero the highest
    // stake for a player in debt, so he cannot bet money he lacks.
    if (!mayAct(id) || siteAt(current().field).kind != Kind::Risk || turn_.usedField || choice < 0 ||
        choice >= std::ssize(RISK_MULTIPLIERS) || stake < 0 ||
        stake > std::clamp(current().money, 0, MAX_RISK_STAKE))
        return refuse(id, Refusal::RiskImpossible, current().field);

    turn_.usedField = true;
    const int32_t multiplier = RISK_MULTIPLIERS[choice];
    const bool won = Script::nextOr(script_.luck, random_.oneIn(multiplier));
    // The stake is never taken beforehand, so a win adds just the gain: 10000 at multiplier 5
    // brings 40000, and a loss costs 10000.
    pay(onTurn(), won ? stake * (multiplier - 1) : -stake, Reason::Risk);
    allowAtLeast(TIME_AFTER_ACTION);
}

void Game::raid(UserId id, UserId victim) {
    if (!mayAct(id))
        return refuse(id, Refusal::RaidImpossible, current().field);
    // On the wrong field the refusal is followed by the void result below, as is a raid that finds
    // no target.
    if (siteAt(current().field).kind != Kind::Mafia)
        refuse(id, Refusal::RaidImpossible, current().field);
    else if (tryRaid({victim}))
        return allowAtLeast(TIME_AFTER_ACTION);
    // Only a result gives the raider his action panel back.
    world_.post.send(id, Frame(Packet::RaidResult, id, current().field, int32_t{RAID_VOID}));
}

// Serves both the automatic raid on landing, with all players as victims, and a raid on one chosen
// player. False means that nothing changed and the field is still unused.
bool Game::tryRaid(const std::vector<UserId>& victims) {
    Player& raider = onTurn();
    Integers targets;
    for (int32_t field : fieldsForSale()) {
        const UserId owner = board_[field].owner;
        // Fields of a victim qualify if they are not the raider's own, not a tenura and in a group
        // that passes isGroupBare.
        if (owner != NOBODY && owner != raider.id && std::ranges::count(victims, owner) > 0 &&
            !board_.isTenura(field) && board_.isGroupBare(field))
            targets.push_back(field);
    }
    if (targets.empty() || turn_.usedField || !world_.accounts.at(raider.id).mafia.isActive(world_.now()))
        return false;

    turn_.usedField = true;
    const int32_t field = random_.pick(targets);
    const bool succeeded = Script::nextOr(script_.luck, random_.oneIn(2));
    if (succeeded) {
        board_[field].owner = raider.id;
    } else {
        // A failed raid pays the owner the field's full price, even if that puts the raider in
        // debt; a successful one costs nothing.
        credit(raider, -siteAt(field).price);
        credit(edit(board_[field].owner), siteAt(field).price);
    }
    announce(Frame(Packet::RaidResult, raider.id, field, int32_t{succeeded ? RAID_SUCCEEDED : RAID_FAILED}));
    return true;
}

} // namespace standin
