/*
 * Checks the rules of a game between three seated people. A test scripts dice, cards or luck
 * before the turn that uses them, waits for the phase it needs, sends requests as a client would
 * and compares notices, money and ownership. landOn leaves the client in the middle of its turn,
 * so that turn has to be ended, often through passRound, before the next landOn.
 */
#include "standin/Rig.h"

using namespace standin;
using namespace testing;
using enum Packet;

namespace {

constexpr int32_t START_MONEY = 1500000;

// Three people, so that nothing happens that the test has not asked for.
struct Table : Test, Rig {
    // Members are built in this order, after the Rig base: all three must sit down before
    // awaitGame can return, and script needs the game.
    Client& ann = seat("ann", 0);
    Client& bob = seat("bob", 1);
    Client& cem = seat("cem", 2);
    Game& game = awaitGame();
    Script& script = game.script();

    Client& seat(const std::string& name, int32_t index) {
        Client& client = logIn(name);
        send(client, TakeSeat, 0, index);
        return client;
    }

    Game& awaitGame() {
        waitUntil([&] { return server.gameOf(ann.id); });
        return *server.gameOf(ann.id);
    }

    void await(const Client& client, Phase phase) {
        waitUntil([&] { return game.current().id == client.id && game.phase() == phase; });
    }

    // Gives what the client hears from the end of its walk on.
    std::vector<Packet> arrive(Client& client, Phase phase = Phase::Moving) {
        await(client, phase);
        client.notices.clear();
        send(client, Arrived);
        // Takes from a copy, because takeTypes empties the notices and tests still take single
        // ones from the client afterwards.
        return Client(client).takeTypes();
    }

    std::vector<Packet> landOn(Client& client, int32_t field) {
        script.landOn(client.id, field);
        return arrive(client);
    }

    // Ends Ann's turn and lets the others have an uneventful one.
    void passRound() {
        send(ann, EndTurn);
        for (Client* other : {&bob, &cem}) {
            landOn(*other, 23);
            send(*other, EndTurn);
        }
    }

    // Counts from the start of the game, not from the last step, so tests with several rounds
    // subtract an earlier value.
    int32_t gain(const Client& client) const { return game.player(client.id).money - START_MONEY; }

    void TearDown() override {
        wait(0);
        for (const Client* client : {&ann, &bob, &cem})
            if (!client->isClosed && game.audience().contains(client->id)) {
                EXPECT_EQ(client->ledger.differenceFrom(game), "");
            }
    }
};

} // namespace

TEST_F(Table, TheFirstTurnWaitsForTheDealInAndPassingTheStartPays) {
    script.landOn(ann.id, 1);
    wait(6500);
    EXPECT_EQ(game.turnNumber(), 0);
    await(ann, Phase::Moving);
    // The board has 40 fields, so 41 steps from field 0 lead once round to field 1, and the 200000
    // for passing the start is already in the Turn notice.
    EXPECT_THAT(bob.take(Turn).at(0).integers(), ElementsAre(ann.id, 1, 2, 41, START_MONEY + 200000));
}

TEST_F(Table, RentFollowsTenurasBuildingsLinesAndMortgages) {
    for (int32_t field : {6, 37, 39, 5, 15, 25, 9})
        game.giveField(bob.id, field);
    game.giveField(bob.id, 1, 2);
    landOn(ann, 23);
    send(ann, EndTurn);
    landOn(bob, 23);
    // Bob can mortgage only in his own turn, so this round is played by hand; passRound would end
    // his turn at once.
    send(bob, Mortgage, 25);
    send(bob, Mortgage, 9);
    send(bob, EndTurn);
    landOn(cem, 23);
    send(cem, EndTurn);

    for (const auto& [field, rent] : {std::pair(6, 6000), {39, 100000}, {1, 30000}, {5, 50000}, {9, 0}}) {
        const int32_t before = gain(bob);
        landOn(ann, field);
        EXPECT_EQ(gain(bob) - before, rent) << field;
        passRound();
    }
}

TEST_F(Table, BuysBuildsSellsAndMortgages) {
    game.giveField(ann.id, 37);
    landOn(ann, 39);
    EXPECT_THAT(ask(ann, Buy, Buy), ElementsAre(ann.id, 39));
    send(ann, Build, 39);
    EXPECT_EQ(game.board().level(39), 1);
    send(ann, Sell, 39);
    send(ann, Mortgage, 37);
    send(ann, BuyBack, 37);
    send(ann, Sell, 39);
    EXPECT_THAT(game.board().fieldsOf(ann.id), ElementsAre(37));
    // In the order of the requests: buy 39, build, sell the building, mortgage 37, buy it back,
    // sell 39. Together that is -475000.
    EXPECT_EQ(gain(ann), -400000 - 200000 + 100000 + 175000 - 350000 + 200000);
}

TEST_F(Table, RefusesWithACodeThatReleasesTheClientsLock) {
    for (int32_t field : {1, 3, 5, 37, 39})
        game.giveField(ann.id, field);
    game.giveField(bob.id, 6);
    landOn(ann, 34);
    send(ann, Build, 1);
    send(ann, Mortgage, 5);
    // Set after the building and the mortgage, which move money themselves, so the same amount at
    // the end shows that no refusal cost anything.
    game.setMoney(ann.id, 150000);

    struct Case {
        Packet request;
        int32_t field;
        int32_t code;
    };
    const Case cases[] = {
        {Sell, 6, 4},      {Sell, 3, 4},       {Sell, 5, 4},      {Sell, -1, 4},     {Build, 37, 9},
        {Build, 6, 10},    {Build, 7, 11},     {Build, 5, 12},    {Build, 40, 19},   {Build, 3, 19},
        {BuyBack, 7, 13},  {BuyBack, 6, 14},   {BuyBack, 37, 15}, {BuyBack, 5, 15},  {Mortgage, 7, 16},
        {Mortgage, 6, 17}, {Mortgage, 99, 17}, {Mortgage, 5, 18}, {Mortgage, 3, 18},
    };
    for (const auto& [request, field, code] : cases)
        EXPECT_THAT(ask(ann, Packet::Refusal, request, field), ElementsAre(code, field));
    EXPECT_THAT(ask(ann, Packet::Refusal, Buy), ElementsAre(3, 34));
    EXPECT_THAT(ask(ann, Packet::Refusal, Risk, 0, 10), ElementsAre(8, 34));
    EXPECT_THAT(ask(ann, Packet::Refusal, Raid, bob.id), ElementsAre(7, 34));
    // Buy, Risk and Raid name no field, so the reply gives the one where the current player
    // stands: Bob gets 34, which is Ann's field, not his.
    EXPECT_THAT(ask(bob, Packet::Refusal, Buy), ElementsAre(1, 34));
    EXPECT_THAT(ask(bob, Packet::Refusal, Mortgage, 6), ElementsAre(17, 6));
    EXPECT_EQ(game.player(ann.id).money, 150000);
}

TEST_F(Table, SpecialFieldsActAfterTheArrivalNotice) {
    struct Case {
        int32_t field;
        std::vector<Packet> notices;
        Matcher<int32_t> change;
    };
    const Case cases[] = {
        {38, {Arrived, Money, Deadline}, -100000},
        {20, {Arrived, Money, Deadline}, Gt(0)},
        {17, {Arrived, Packet::Card, Money, Deadline}, Gt(0)},
        {36, {Arrived, Packet::Card, Money, Deadline}, Lt(0)},
        {23, {Arrived, Deadline}, 0},
        {32, {Arrived, Deadline}, 0},
    };
    script.cards = {4, 5};
    for (const auto& [field, notices, change] : cases) {
        const int32_t before = gain(ann);
        EXPECT_EQ(landOn(ann, field), notices) << field;
        EXPECT_THAT(gain(ann) - before, change) << field;
        passRound();
    }

    script.compassTargets = {39};
    // Field 4 sends Ann on a second walk, to 39, so she has to arrive twice before she can buy.
    landOn(ann, 4);
    arrive(ann);
    EXPECT_THAT(ask(ann, Buy, Buy), ElementsAre(ann.id, 39));
}

TEST_F(Table, RacketRiskAndRaidTurnOnLuck) {
    game.giveField(bob.id, 39);
    // Without this, landing on 32 brings just the arrival and the deadline; with it, the landing
    // itself is a raid on Bob's field.
    server.editAccount(ann.id, [](auto& account) { account.mafia.forOneGame = true; });
    for (const bool isLucky : {false, true}) {
        script.luck = {isLucky, isLucky, isLucky};
        game.setMoney(ann.id, START_MONEY);
        EXPECT_THAT(landOn(ann, 10), ElementsAre(Arrived, RacketDemand, Deadline));
        const int32_t demand = ann.take(RacketDemand).at(0).integer(0);
        send(ann, RacketAnswer, 1);
        EXPECT_EQ(gain(ann), isLucky ? 0 : -2 * demand);
        passRound();

        landOn(ann, 12);
        EXPECT_EQ(ask(ann, Money, Risk, 2, 1000).at(2), isLucky ? 4000 : -1000);
        EXPECT_THAT(ask(ann, Packet::Refusal, Risk, 2, 1000), ElementsAre(8, 12));
        passRound();

        landOn(ann, 32);
        EXPECT_EQ(game.board()[39].owner, isLucky ? ann.id : bob.id);
        // The order false, true matters: the unlucky raid pays Bob 400000 and leaves him 39, the
        // lucky one takes the field and pays nothing, so his gain is the same both times.
        EXPECT_EQ(gain(bob), 400000);
        passRound();
    }
}

TEST_F(Table, AThirdDoubleLeadsToPrisonAndADoubleOutOfIt) {
    // The first two doubles each give Ann another turn, and the third, 2 and 2, takes her to
    // prison. There 1 and 2 fails and 6 and 6 frees her.
    script.rolls[ann.id] = {{3, 3}, {5, 5}, {2, 2}, {1, 2}, {6, 6}};
    for (int i = 0; i < 2; ++i) {
        arrive(ann);
        send(ann, EndTurn);
    }
    ann.notices.clear();
    waitUntil([&] { return game.player(ann.id).inPrison; });
    EXPECT_EQ(ann.notices.at(0).integer(3), 99);
    EXPECT_THAT(ann.takeTypes(), ElementsAre(Turn, Prison));

    for (int i = 0; i < 2; ++i) {
        passRound();
        await(ann, Phase::Prison);
        send(ann, PrisonRoll);
    }
    EXPECT_EQ(ann.ledger.differenceFrom(game), "");
    arrive(ann);
    // From the prison on field 30, 12 steps make 42, which is field 2 after passing the start;
    // hence the 200000 below.
    EXPECT_EQ(game.player(ann.id).field, 2);
    EXPECT_EQ(gain(ann), 200000 - 50000);
}

TEST_F(Table, BailIsFollowedByAnOrdinaryTurn) {
    EXPECT_THAT(landOn(ann, 30), ElementsAre(Arrived, Prison));
    passRound();
    await(ann, Phase::Prison);
    ann.notices.clear();
    // Has to be scripted before Bail, which starts the turn, and so the roll, at once.
    script.roll(ann.id, 1, 2);
    send(ann, Bail);
    EXPECT_THAT(ann.takeTypes(), ElementsAre(Bail, Turn));
    EXPECT_EQ(gain(ann), -50000);
}

TEST_F(Table, AnExchangeIsAcceptedRejectedOrRefused) {
    game.giveField(ann.id, 5);
    game.giveField(bob.id, 6);
    landOn(ann, 23);
    const auto propose = [&](const Integers& wanted) {
        ann.notices.clear();
        // The first amount is what Bob should pay, the second what Ann adds; then come the fields
        // wanted and given. Once Bob accepts, Ann has 50000 - 20000 = 30000 more.
        send(ann, Exchange, bob.id, 50000, 20000, wanted, Integers{5});
    };

    propose({7});
    EXPECT_THAT(ann.takeTypes(), ElementsAre(Packet::Refusal, ExchangeCancel, Deadline));
    propose({6});
    EXPECT_THAT(bob.take(Exchange).at(0).integers(), ElementsAre(ann.id, 50000, 20000, 1, 6, 1, 5));
    // Cem was not asked, so his answer has no effect and the offer is still open for Bob to
    // cancel.
    send(cem, ExchangeAccept);
    send(bob, ExchangeCancel);
    EXPECT_THAT(ann.take(ExchangeCancel), SizeIs(1));
    propose({6});
    wait(21 * SECOND);
    EXPECT_THAT(ann.take(ExchangeCancel), SizeIs(1));
    propose({6});
    send(bob, ExchangeAccept);
    EXPECT_THAT(game.board().fieldsOf(ann.id), ElementsAre(6));
    EXPECT_EQ(gain(ann), 30000);
}

TEST_F(Table, AtTheDeadlineDebtsAreCoveredAndTheTurnPasses) {
    game.giveField(ann.id, 39);
    game.setMoney(ann.id, 1000);
    landOn(ann, 38);
    EXPECT_EQ(ann.take(Deadline).at(0).real(0), now + 30 * SECOND);
    wait(30 * SECOND);
    EXPECT_EQ(game.phase(), Phase::Acting);
    wait(SECOND);
    EXPECT_EQ(game.current().id, bob.id);
    // 1000 - 100000 leaves a debt of 99000, and selling 39 for 200000 turns it into 101000.
    EXPECT_EQ(game.player(ann.id).money, 101000);
}

TEST_F(Table, BankruptcyAndLeavingMakeTheLastPlayerWin) {
    game.giveField(ann.id, 39);
    landOn(ann, 23);
    send(ann, Mortgage, 39);
    game.setMoney(ann.id, 0);
    EXPECT_THAT(ask(ann, EndGame, EndTurn), ElementsAre(ann.id, 2, 0));
    EXPECT_FALSE(bob.ledger.deeds[39].mortgaged);

    cem.notices.clear();
    EXPECT_THAT(ask(bob, LeaveGame, LeaveGame), ElementsAre(bob.id));
    EXPECT_THAT(cem.take(EndGame).at(0).integers(), ElementsAre(cem.id, 0, 300));
    EXPECT_EQ(server.account(cem.id).money, 50200);
    EXPECT_EQ(server.account(bob.id).losses, 1);
}

TEST_F(Table, TheLastTwoCanAgreeOnADraw) {
    landOn(ann, 23);
    // ask gives an empty list only when exactly one notice came and it has no fields, so this
    // proves a rejection while three people play.
    EXPECT_THAT(ask(ann, DrawReject, DrawRequest), IsEmpty());
    send(cem, LeaveGame);
    send(ann, DrawRequest);
    EXPECT_THAT(bob.take(DrawRequest), SizeIs(1));
    send(ann, DrawAccept);
    send(bob, DrawReject);
    EXPECT_THAT(ann.take(DrawReject), SizeIs(1));
    send(ann, DrawRequest);
    send(bob, DrawAccept);
    EXPECT_THAT(ann.take(EndGame).at(0).integers(), ElementsAre(ann.id, 1, 150));
    EXPECT_EQ(game.player(bob.id).outcome, Outcome::Draw);
}

TEST_F(Table, ANewLoginRestoresTheGameWithThePendingChoice) {
    game.giveField(bob.id, 1, 3);
    game.giveField(bob.id, 5);
    landOn(ann, 10);
    Client& again = logIn("ann");
    EXPECT_EQ(again.ledger.differenceFrom(game), "");
    // The walk is over, yet Arrived from the new connection brings the open racket demand once
    // more.
    EXPECT_THAT(arrive(again, Phase::Racket), ElementsAre(Arrived, RacketDemand, Deadline));
    send(again, RacketAnswer, 0);
    send(again, EndTurn);

    landOn(bob, 30);
    await(bob, Phase::Prison);
    EXPECT_THAT(logIn("bob").take(Prison), SizeIs(Ge(2)));
}

TEST_F(Table, APlayerWhoStaysAwayIsOut) {
    for (const Client* client : {&bob, &cem})
        server.disconnect(client->connection);
    // The rig sets this only when the server closes a connection. Here the clients left, so
    // TearDown has to be told to skip their ledgers.
    bob.isClosed = cem.isClosed = true;
    wait(20 * MINUTE);
    EXPECT_EQ(game.player(ann.id).outcome, Outcome::Win);
    EXPECT_THAT(ann.take(GameClose), SizeIs(1));
}
