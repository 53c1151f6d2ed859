#pragma once

#include "standin/rules/game/Board.h"
#include "standin/rules/game/Codes.h"
#include "standin/rules/game/Script.h"
#include "standin/rules/game/SmallTalk.h"
#include "standin/rules/world/World.h"

namespace standin {

enum class Phase {
    Pause,       // the deal-in, or the moment between two turns
    Prison,      // the player on turn pays bail or rolls
    Moving,      // his token is on its way
    Racket,      // he pays or calls the police
    Acting,      // he buys, builds, trades and ends his turn
    Negotiating, // his exchange or draw awaits the answer
    Over,
    Closed, // over, and everybody has been sent back to the lobby
};

// One game, from the deal-in to the last end notice. Clients work out most money changes by themselves from
// the notice of an action (purchase, sale, rent, bail, exchange, raid), so only the rest gets a money notice.
class Game {
public:
    // `seats` holds the users by seat.
    Game(World& world, int32_t id, int32_t stake, const std::vector<UserId>& seats);

    int32_t id() const { return id_; }
    Phase phase() const { return phase_; }
    bool isOver() const { return phase_ >= Phase::Over; }
    // The number of turn notices that have moved a token.
    int32_t turnNumber() const { return turnNumber_; }
    int32_t round() const { return round_; }
    const Board& board() const { return board_; }
    const std::vector<Player>& players() const { return players_; }
    const Player& current() const { return players_[current_]; }
    // Throws for a user who has no seat here.
    const Player& player(UserId id) const;
    bool isPlaying(UserId id) const;

    // Arranging a situation. Clients are told, so they stay in step.
    Script& script() { return script_; }
    void setMoney(UserId player, int32_t money);
    // Throws for a field that is built on or mortgaged.
    void giveField(UserId player, int32_t field, int32_t buildings = 0);
    void defeat(UserId player);

    // The audience: the people who play, watch, or are out and have not left yet.
    const std::set<UserId>& audience() const { return audience_; }
    void admit(UserId user);
    // A player gives the game up; anybody else just goes.
    void leave(UserId user);
    // A player keeps his seat and can come back.
    void disconnect(UserId user);

    // The players' requests. What comes at the wrong moment is refused or ignored.
    void arrive(UserId id);
    void payBail(UserId id);
    void rollInPrison(UserId id);
    void changeTurnState(UserId id, int32_t state);
    void endTurn(UserId id);
    void answerRacket(UserId id, int32_t callPolice);
    void risk(UserId id, int32_t choice, int32_t stake);
    void raid(UserId id, UserId victim);
    void buy(UserId id);
    void sell(UserId id, int32_t field);
    void build(UserId id, int32_t field);
    void mortgage(UserId id, int32_t field);
    void buyBack(UserId id, int32_t field);
    void proposeExchange(UserId id, UserId partner, int32_t moneyWanted, int32_t moneyOffered,
                         const Integers& fieldsWanted, const Integers& fieldsOffered);
    void acceptExchange(UserId id);
    void rejectExchange(UserId id);
    void proposeDraw(UserId id);
    void acceptDraw(UserId id);
    void rejectDraw(UserId id);

private:
    struct Turn {
        bool rolledDouble = false;
        bool usedField = false; // the risk game or the raid
        int32_t racketDemand = 0;
        int32_t extensions = 0;
        std::set<int32_t> groupsBuiltIn;
    };

    struct Negotiation {
        Offer offer; // for a draw, only its two players count
        bool isDraw;
        Millis timeLeft; // of the interrupted turn
    };

    // Game.cpp
    Player& onTurn() { return players_[current_]; }
    Player& edit(UserId id);
    bool mayAct(UserId id, Phase phase = Phase::Acting) const;
    std::vector<UserId> stillPlaying() const;
    int64_t worth(UserId id) const;
    void next(Millis delay, void (Game::*step)());
    void announce(const Frame& frame);
    void refuse(UserId id, Refusal code, int32_t detail);
    static void credit(Player& player, int32_t amount);
    void pay(Player& player, int32_t amount, Reason reason);
    void restateMoney(const Player& player);
    void remark(const Player& player, Occasion occasion);

    // GameTurns.cpp
    void beginTurn();
    void roll();
    Script::Roll throwDice();
    int32_t advanceToken(int32_t steps);
    void awaitArrival(Millis animation);
    void allow(Millis time);
    void allowAtLeast(Millis time);
    void announceDeadline();
    void timeOut();
    void finishTurn();
    void passTurn();
    void imprison();
    void stayInPrison();

    // GameFields.cpp
    void land();
    void followCompass();
    void applyField(Player& player);
    void chargeRent(Player& player);
    void drawCard(Player& player);
    bool tryRaid(const std::vector<UserId>& victims);
    void beginActing();
    void resumeActing(Millis time);

    // GameDeals.cpp
    std::optional<Refusal> faultOf(const Offer& offer) const;
    void negotiate(const Offer& offer, bool isDraw);
    bool isAsked(UserId id, bool forDraw) const;
    void answerAsComputer();
    void carryOut(const Offer& offer);
    void breakOff();
    void closeNegotiation();

    // GameComputer.cpp
    void playAsComputer();
    bool actAsComputer(Player& player);
    bool bargainAsComputer(Player& player);
    bool raiseMoney(const Player& player);

    // GameEnd.cpp
    void eliminate(Player& player, const Frame& notice);
    void retire(Player& player, Outcome outcome, int32_t prize);
    void finish(const std::vector<UserId>& winners);
    void finishOnWorth();
    void dismissWatchers();
    void close();

    World& world_;
    int32_t id_;
    int32_t stake_;
    Random random_;
    Random talk_;
    Script script_;
    Timer timer_; // always set for the game's next step, so no game can stall
    Board board_;
    std::vector<Player> players_;
    std::set<UserId> audience_;
    Phase phase_ = Phase::Pause;
    size_t current_ = 0;
    int32_t turnNumber_ = 0;
    int32_t round_ = 1;
    int32_t doublesInRow_ = 0;
    Turn turn_;
    std::optional<Negotiation> negotiation_;
};

} // namespace standin
