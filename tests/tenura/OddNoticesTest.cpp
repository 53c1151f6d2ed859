/*
 * Feeds the client notices whose values are random, and checks that its models still agree with
 * each other. LAYOUTS describes the fields of each type, randomValues() turns a layout into
 * values, and checkModels() tests the rules that must hold after any notice. The generator has a
 * fixed seed, so a failure at a given step comes back in the next run. The last test uses chosen
 * notices instead, to pin down what is skipped and how amounts overflow.
 */
#include "tenura/GameStateTest.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/user/Avatars.h"
#include "tenura/user/TypingColors.h"

#include <random>

namespace zoltary {

namespace {

/// A notice's fields: i an int, p a player, f a field, d a die, r a real, t a text. What stands in brackets
/// is the record of a list.
const std::pair<int32_t, std::string_view> LAYOUTS[] = {
    {1, "pi"},          {4, "ii"},
    {5, "t"},           {10, "pit"},
    {11, "iti"},        {12, "pi"},
    {20, "ii"},         {22, "pii"},
    {23, "pii"},        {24, "ii[p][i]"},
    {25, ""},           {30, "ptiiiiiiiiiiiiiiiiiirtiiii"},
    {40, "pddfi"},      {41, "piii"},
    {42, "p"},          {43, "pdd"},
    {44, "p"},          {45, "pf"},
    {46, "pf"},         {47, "pf"},
    {48, "pf"},         {49, "pii[f][f]"},
    {50, "ppii[f][f]"}, {51, ""},
    {54, "pf"},         {55, "p"},
    {56, "i"},          {57, "fppi"},
    {58, "pii"},        {59, "r"},
    {80, "i"},          {81, "i"},
    {90, "ir"},         {101, "rrrp"},
    {102, "iip"},       {111, "[ptitiiiiiiiiiiiiiii][p][p][p][p]"},
    {121, "pfi"},       {130, "iii"},
    {133, "i[ippirt]"}, {136, "[ippirt]"},
    {137, "[ippirt]"},  {141, "p[ptitiiiiiiiiiiiiiii]"},
    {150, "p[ppi]"},    {153, "[ptitiiiiiiiiiiiiiii]"},
    {154, "[ii]"},      {161, "irip[pifii][fpii]"},
    {163, "[ii][p]"},   {170, "pf"},
    {171, "pf"},        {180, "i"},
    {183, "ti"},        {190, "p"},
    {192, ""},          {300, "ii"},
    {400, "pii"},       {500, "itiii"},
};

class OddNoticesTest : public GameStateTest {
protected:
    // Walks the layout one letter at a time; a bracket becomes one flat list. "pii[f][f]" gives a
    // player, two integers and two lists of fields.
    PacketValues randomValues(std::string_view layout) {
        PacketValues values;
        for (size_t at = 0; at < layout.size(); ++at) {
            if (layout[at] != '[') {
                values.push_back(randomValue(layout[at]));
                continue;
            }
            const std::string_view record = layout.substr(at + 1, layout.find(']', at) - at - 1);
            // The other four top lists stop after their first value, so that they need no layout of their
            // own.
            const size_t count =
                layout.ends_with("[p][p]") && record.size() == 1 ? below(2) : below(4 * record.size());
            // The letters of the record are repeated until the count is reached, and the count
            // need not be a multiple of its length. With "[ii]" there are 0 to 7 values, so 3 of
            // them make one record and half of another.
            PacketValues items;
            while (items.size() < count)
                items.push_back(randomValue(record[items.size() % record.size()]));
            values.push_back(list(items));
            // Moves to the closing bracket, and the loop's own step then goes past it. In
            // "i[ippirt]" the bracket opens at 1 and the record has 6 letters, which leads to 8.
            at += record.size() + 1;
        }
        return values;
    }

    void checkModels() const {
        // Counts the owned fields and takes away the length of each current player's list.
        // Together with the check of each listed field's owner, a rest of 0 means that no field
        // belongs to someone who is not playing or is missing from its owner's list. If the lists
        // hold too many, the unsigned number wraps and is still not 0.
        size_t ownedOnBoard = 0;
        for (int32_t index = 0; board->getFieldData(index); ++index) {
            ownedOnBoard += field(index).owner() != nullptr;
            // A field without price data can have neither an owner nor a level.
            ASSERT_TRUE(field(index).priceData || (!field(index).owner() && field(index).level() == 0))
                << index;
        }
        for (const auto& player : game->currentPlayersList) {
            ownedOnBoard -= player->ownFields.size();
            ASSERT_TRUE(player->userData && player->currentField >= 0 && player->currentField < 40);
            for (const Field* owned : player->ownFields)
                ASSERT_EQ(owned->owner(), player.get());
            // A group may be listed as a player's tenura only while he owns every one of its
            // fields, so losing a single field must remove it.
            for (const Group* group : player->ownTenuras)
                ASSERT_EQ(std::ranges::count(group->fields, player.get(), &Field::owner),
                          std::ssize(group->fields));
        }
        ASSERT_EQ(ownedOnBoard, 0u);
        ASSERT_TRUE(game->rollData.dice1 >= 0 && game->rollData.dice1 <= 6);

        for (const auto& table : bean<TableLayerModel>()->tables) {
            // The link between a seat and its sitter must hold in both directions, or a user could
            // appear on two seats.
            for (const auto& seat : table->sittingPlaces)
                ASSERT_TRUE(!seat->sittingPlayer() || seat->sittingPlayer()->sittingPalce == seat.get());
        }
        if (const auto me = users->myUserData) {
            // validIndex() gives a valid index back unchanged, so equality shows that the stored
            // one was already valid.
            ASSERT_EQ(Avatars::validIndex(me->avatarIndex), me->avatarIndex);
            ASSERT_TRUE(me->typingColor == TypingColors::NONE || TypingColors::contains(me->typingColor));
        }
    }

    // The bound must not be 0. A plain remainder gives the same numbers with every standard
    // library, which std::uniform_int_distribution does not promise.
    int32_t below(size_t bound) { return static_cast<int32_t>(random_() % bound); }

private:
    // One integer in six comes from the odd values. The others stay in small ranges, such as
    // players 1 to 3 and fields 0 to 9, so that notices often concern the same things and many can
    // really be applied.
    FieldValue randomValue(char kind) {
        constexpr int32_t ODD_INTEGERS[] = {-1, 0, 7, 40, 79, 80, 99, INT32_MAX, INT32_MIN};
        constexpr double REALS[] = {0, 1.8e12, -1e300, INFINITY, NAN};
        constexpr const char* TEXTS[] = {"", "NULL", "a b", "joined, {0}, x", "../x"};
        if (kind == 'r')
            return REALS[below(std::size(REALS))];
        if (kind == 't')
            return std::string(TEXTS[below(std::size(TEXTS))]);
        if (below(6) == 0)
            return ODD_INTEGERS[below(std::size(ODD_INTEGERS))];
        return kind == 'p' ? 1 + below(3) : kind == 'f' ? below(10) : kind == 'd' ? 1 + below(6) : below(4);
    }

    std::mt19937 random_{1};
};

TEST_F(OddNoticesTest, NoNoticeOpensAScreenOrThrowsBeforeTheLogin) {
    for (int round = 0; round < 10; ++round) {
        for (const auto& [type, layout] : LAYOUTS) {
            // The login answer is left out because it would sign the player in, and the test is
            // about the time before that.
            if (type != Notice::LOGIN_ANSWER)
                receive(type, randomValues(layout));
        }
    }
    EXPECT_THAT(events, testing::Not(testing::Contains(
                            testing::AnyOf("updateUserInfo", testing::StartsWith("sceneChange")))));
}

TEST_F(OddNoticesTest, TheModelsStaySoundUnderAnyNoticesInAnyOrder) {
    const std::set<int32_t> endings = {Notice::LOGIN_ANSWER, Notice::GAME_START, Notice::GAME_CLOSE,
                                       Notice::RESTORE,      Notice::LEFT_GAME,  Notice::GAME_END};
    for (int step = 0; step < 8000; ++step) {
        // A fresh game starts every 500 steps, sixteen in all, so that a game ended by chance does
        // not leave the remaining steps without one.
        if (step % 500 == 0)
            startGame();
        const auto& [type, layout] = LAYOUTS[below(std::size(LAYOUTS))];
        // Games must last long enough for tenuras to form.
        if (endings.contains(type) && below(8) != 0)
            continue;
        receive(type, randomValues(layout));
        // Moves the time by 0, 30 or 60, so that timers started by earlier notices can run out
        // between later ones.
        clock.advance(below(3) * 30);
        // A failed ASSERT only returns from checkModels(); this macro is what makes it end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(checkModels()) << "step " << step << ", type " << type;
        ASSERT_THAT(takeUncaughtErrors(), IsEmpty()) << "step " << step << ", type " << type;
    }
}

TEST_F(OddNoticesTest, WhatCannotBeAppliedIsSkippedAndAmountsWrap) {
    startGame();
    give(BORA, {5});
    // Each notice has something that does not fit: a player who is not in the game, field 40 when
    // the last is 39, a die showing 7, or a message that ends after two of its six values. The
    // rent with one unknown party must not change the other's money either.
    for (const Bytes& notice :
         {frame(Notice::BOUGHT, {BORA, 2}), frame(Notice::BOUGHT, {STRANGER, 1}),
          frame(Notice::UPGRADED, {BORA, 5}), frame(Notice::COMPASS, {BORA, 40}),
          frame(Notice::JAIL_DICE, {BORA, 7, 7}), frame(Notice::RENT, {1, BORA, STRANGER, 10}),
          frame(Notice::RAID_RESULT, {BORA, 0, 0}), frame(Notice::NEW_MESSAGE, {list({1, 2})})})
        receive(notice);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(player(BORA).money, START_MONEY);

    receive(Notice::RENT, {1, ME, BORA, INT32_MAX});
    // The sum passes INT32_MAX and wraps: 1,500,000 + 2,147,483,647 becomes -2,145,983,649.
    // Starting from INT32_MIN keeps the expression itself within range.
    EXPECT_EQ(player(BORA).money, INT32_MIN + START_MONEY - 1);
}

} // namespace

} // namespace zoltary
