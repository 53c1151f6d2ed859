/*
 * Plays whole games on the rig's clock, among computer players alone or with people whose requests
 * are scripted or random. The tests check that a game moves on and that a client's ledger agrees
 * with the server's game. The loops over seeds print the seed when the books or the time limit
 * fail, and that seed brings the same game back. One test needs no server and asks the trading
 * strategy directly.
 */
#include "standin/Rig.h"
#include "standin/rules/game/Strategy.h"

using namespace standin;
using namespace testing;

namespace {

constexpr uint64_t SEEDS = 25;

Options quiet(uint64_t seed) {
    return {.seed = seed, .ambience = false, .dailyBonus = false};
}

Client& watch(Rig& rig, const Game& game) {
    Client& watcher = rig.logIn("watcher");
    // This must come first, because a Watch from an ordinary client is left unanswered and there
    // would be no game to follow.
    rig.server.makeVip(watcher.id);
    rig.send(watcher, Packet::Watch, game.id());
    return watcher;
}

struct ComputersAlone : TestWithParam<int32_t> {};

} // namespace

TEST_P(ComputersAlone, FinishEveryGameAndAWatchersBooksAlwaysAgree) {
    std::set<Packet> seen;
    size_t wonOutright = 0;
    for (uint64_t seed = 1; seed <= SEEDS; ++seed) {
        Rig rig(quiet(seed));
        const Game& game = rig.server.games().startAmongComputers(GetParam());
        Client& watcher = watch(rig, game);
        while (!game.isOver()) {
            rig.wait(3 * SECOND);
            // Bounds the loop at an eighth of a day of rig time, so a stalled game fails here
            // instead of looping for ever.
            ASSERT_LT(rig.now, START_TIME + DAY / 8) << "seed " << seed;
            ASSERT_EQ(watcher.ledger.differenceFrom(game), "") << "seed " << seed;
            for (Packet type : watcher.takeTypes())
                seen.insert(type);
        }
        EXPECT_THAT(game.players(), Each(Property(&Player::isPlaying, false)));
        // Adds 1 for a game that ended within the round limit. With 25 seeds, SEEDS / 2 is 12, so
        // at least 13 games must do so.
        wonOutright += game.round() <= Options().roundLimit;
    }
    EXPECT_GT(wonOutright, SEEDS / 2) << "the round limit should be the exception";
    using enum Packet;
    EXPECT_THAT(seen, IsSupersetOf({Buy, Sell, Build, Mortgage, BuyBack, Rent, ExchangeDone, Bail, PrisonRoll,
                                    Compass, Packet::Card, RaidResult}));
}

INSTANTIATE_TEST_SUITE_P(Seats, ComputersAlone, Values(3, 4, 5));

TEST(Computers, PlayTheSameGameForTheSameSeedWhateverTheClocksSteps) {
    const auto play = [](uint64_t seed, Millis step) {
        Rig rig(quiet(seed));
        Client& watcher = watch(rig, rig.server.games().startAmongComputers(4));
        // Both step sizes divide five minutes, as 6000 steps of 50 ms or 5 of a minute, so both
        // runs stop at the same instant and their last Turn can be compared.
        while (rig.now < START_TIME + 5 * MINUTE)
            rig.wait(step);
        return watcher.take(Packet::Turn).back().integers();
    };
    EXPECT_EQ(play(7, 50), play(7, MINUTE));
    EXPECT_NE(play(7, MINUTE), play(8, MINUTE));
}

TEST(Computers, WaitForTheWalk) {
    Rig rig;
    Game& game = rig.server.games().startAmongComputers(3);
    game.script().roll(game.current().id, 5, 6);
    rig.waitUntil([&] { return game.phase() == Phase::Moving; });
    // The roll makes a walk of 11 fields. At 500 ms a field and 50 ms more, the computer must
    // still be on its way after 5550 ms.
    rig.wait(50 + 11 * 500);
    EXPECT_EQ(game.phase(), Phase::Moving);
}

TEST(Computers, TradeAndAnswerWithAPerson) {
    Rig rig;
    Client& ann = rig.logIn("ann");
    rig.send(ann, Packet::TakeSeat, 0, 1);
    rig.waitUntil([&] { return rig.server.gameOf(ann.id); });
    Game& game = *rig.server.gameOf(ann.id);
    const UserId computer = game.players()[0].id;
    // With the third player out, Ann and the computer are the last two, which the draw below
    // needs.
    game.defeat(game.players()[2].id);
    game.giveField(computer, 1);
    game.giveField(ann.id, 3);
    game.script().landOn(computer, 23);
    game.script().landOn(ann.id, 23);

    rig.waitUntil([&] { return game.phase() == Phase::Negotiating; });
    // The computer asks for no money, pays 180000, wants a list of one field, 3, and gives an
    // empty list.
    EXPECT_THAT(ann.take(Packet::Exchange).at(0).integers(), ElementsAre(computer, 0, 180000, 1, 3, 0));
    rig.send(ann, Packet::ExchangeAccept);
    rig.waitUntil([&] { return game.current().id == ann.id && game.phase() == Phase::Acting; });

    // The accepted draw has to be the last case, since it ends the game.
    for (const auto& [money, isDraw] : {std::pair(1000, false), {5000000, true}}) {
        game.setMoney(ann.id, money);
        rig.send(ann, Packet::DrawRequest);
        rig.wait(3 * SECOND);
        EXPECT_EQ(game.isOver(), isDraw);
    }
    EXPECT_EQ(ann.ledger.differenceFrom(game), "");
}

TEST(Computers, PriceAFieldByWhatItDoesForTheBuyer) {
    const Player computer{.id = 2};
    Board board;
    board[37].owner = 1;
    board[39].owner = board[6].owner = computer.id;
    const auto sells = [&](int32_t field, int32_t money) {
        // Player 1 pays money for one field of the computer's. Field 39 would join 37, which
        // player 1 owns, so even 500000 is too little for it, while 120000 buys field 6.
        return strategy::acceptsExchange(board, computer, {1, computer.id, 0, money, {field}});
    };
    EXPECT_FALSE(sells(6, 90000));
    EXPECT_TRUE(sells(6, 120000));
    EXPECT_FALSE(sells(39, 500000));
    EXPECT_TRUE(sells(39, 1200000));
}

TEST(RandomRequests, NeverStallAGameOrUpsetTheBooks) {
    using enum Packet;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Rig rig(quiet(seed));
        Random random(seed, 99);
        const std::array people{&rig.logIn("ann"), &rig.logIn("bob")};
        rig.send(*people[0], TakeSeat, 1, 0);
        rig.send(*people[1], TakeSeat, 1, 2);
        rig.waitUntil([&] { return rig.server.gameOf(people[0]->id); });
        const Game& game = *rig.server.gameOf(people[0]->id);

        while (!game.isOver()) {
            Client& client = *random.pick(people);
            // The ranges begin at -1, so invalid fields and negative amounts can be sent too.
            // Field and amount are drawn in a fixed order, so a seed repeats the same requests.
            const int32_t field = random.between(-1, 40), amount = random.between(-1, 8) * 10000;
            const UserId other = random.pick(game.players()).id;
            rig.send(client,
                     random.pick(std::array{Arrived, Buy, Buy, Bail, PrisonRoll, EndTurn, ExchangeAccept,
                                            ExchangeCancel, DrawRequest, DrawReject}));
            rig.send(client, random.pick(std::array{Sell, Build, Mortgage, BuyBack, TurnState, RacketAnswer}),
                     field);
            if (random.oneIn(8)) {
                rig.send(client, Risk, random.between(-1, 3), amount);
                rig.send(client, Raid, other);
                rig.send(client, Exchange, other, 0, amount, game.board().fieldsOf(other), Integers{});
            }
            rig.wait(SECOND);
            client.notices.clear();
            ASSERT_EQ(client.ledger.differenceFrom(game), "") << "seed " << seed;
            ASSERT_LT(rig.now, START_TIME + DAY / 4) << "seed " << seed;
        }
    }
}
