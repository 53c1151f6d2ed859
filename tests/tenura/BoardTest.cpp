/*
 * Checks the rules of the board that hold without the server: which fields exist, what they cost
 * at each level, and how ownership, mortgages and buildings in a group affect one another. The
 * fixture starts a game, and the tests then change fields directly through `give`, `setLevel` and
 * `setMortgage` and read back the prices and lists derived from them. The game log and the
 * shortening of player names are tested here as well.
 */
#include "core/broadcasting/Bus.h"
#include "tenura/GameStateTest.h"
#include "tenura/core/GameActionsLog.h"

namespace zoltary {

namespace {

class BoardTest : public GameStateTest {
protected:
    BoardTest() { startGame(); }

    // Levels are matched to fields by their position in the group, so for the group of fields 6, 7
    // and 9 the list {2, 1, 1} puts field 6 ahead. There must not be more levels than fields.
    void setLevels(const Group& group, const std::vector<int32_t>& levels) {
        for (size_t i = 0; i < levels.size(); ++i)
            group.fields[i]->setLevel(levels[i]);
    }
};

TEST_F(BoardTest, HasFortyFieldsOfWhichTheCitiesAndWaysHavePricesAndGroups) {
    int properties = 0;
    for (int32_t index = 0; index < 40; ++index) {
        const bool isProperty = field(index).type == FieldsTypes::CITY;
        EXPECT_EQ(field(index).priceData.has_value(), isProperty) << index;
        // Field 0 is the exception: it belongs to a group but has no price data.
        EXPECT_EQ(field(index).group != nullptr, isProperty || index == 0) << index;
        EXPECT_EQ(field(index).isWay(), index % 10 == 5) << index;
        properties += isProperty;
    }
    EXPECT_EQ(properties, 26);
    EXPECT_EQ(board->groupsSize(), 10);
    EXPECT_THAT(board->getGroupData(9)->groupData, ElementsAre(5, 15, 25, 35));
    // Indexes just outside the board or the list of groups give null instead of failing.
    EXPECT_FALSE(board->getFieldData(40) || board->getFieldData(-1) || board->getGroupData(10));
}

TEST_F(BoardTest, PricesFollowTheLevel) {
    // A sale returns half of what was paid: 200,000 for the bare field, 100,000 for each of the
    // first four buildings and 250,000 for the fifth. The capital is the field's price plus those
    // halves, so level 5 gives 400,000 + 4 * 100,000 + 250,000 = 1,050,000.
    const struct {
        int32_t level, nextBuilding, sale, rent, capital;
    } cases[] = {
        {0, 200'000, 200'000, 50'000, 400'000},
        {3, 200'000, 100'000, 1'400'000, 700'000},
        {4, 500'000, 100'000, 1'700'000, 800'000},
        {5, 200'000, 250'000, 2'000'000, 1'050'000},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        field(39).setLevel(expected.level);
        EXPECT_EQ(field(39).getUpgradePrice(), expected.nextBuilding);
        EXPECT_EQ(field(39).getSellPrice(), expected.sale);
        EXPECT_EQ(field(39).getStayingPrice(), expected.rent);
        EXPECT_EQ(field(39).capitalPrice(), expected.capital);
    }
}

TEST_F(BoardTest, ATenuraDoublesTheRentOfUnbuiltCitiesUntilOneChangesHands) {
    Group& grey = *field(1).group;
    give(ME, {1, 3});
    field(3).setLevel(1);
    EXPECT_EQ(grey.tenuraOwner, &player(ME));
    EXPECT_THAT(player(ME).ownTenuras, ElementsAre(&grey));
    // Only the city without buildings gets double rent, 2 * 2,000; the built one keeps the rent of
    // its level.
    EXPECT_EQ(field(1).getStayingPrice(), 4000);
    EXPECT_EQ(field(3).getStayingPrice(), 20'000);
    EXPECT_FALSE(grey.isCanBeMortgage());

    // Losing one city ends the tenura for the whole group, so the rent of field 1 falls back
    // although its owner is the same.
    give(BORA, {3});
    EXPECT_FALSE(grey.tenuraOwner);
    EXPECT_THAT(player(ME).ownTenuras, IsEmpty());
    EXPECT_THAT(indexesOf(player(ME).ownFields), ElementsAre(1));
    EXPECT_EQ(field(1).getStayingPrice(), 2000);
    EXPECT_TRUE(grey.isCanBeMortgage());
}

TEST_F(BoardTest, TransportRentCountsTheOwnersUnmortgagedWays) {
    give(ME, {5, 15, 25});
    EXPECT_EQ(field(5).getStayingPrice(), 100'000);
    EXPECT_EQ(field(35).level(), 0);

    field(15).setMortgage(true);
    // The level of a way is the number of its owner's ways that are not mortgaged, and the
    // mortgaged way itself reports that number too.
    EXPECT_EQ(field(5).level(), 2);
    EXPECT_EQ(field(15).level(), 2);
    field(5).setMortgage(true);
    field(25).setMortgage(true);
    // With all three ways mortgaged the rent is still 25,000, not zero.
    EXPECT_EQ(field(25).getStayingPrice(), 25'000);

    give(ME, {35});
    // Holding all four ways does not count as a tenura, unlike a complete group of cities.
    EXPECT_THAT(player(ME).ownTenuras, IsEmpty());
}

TEST_F(BoardTest, BuildingsGoUpAndComeDownEvenly) {
    const Group& orange = *field(6).group;
    // Building is open to the lowest fields and selling to the highest, which keeps the levels
    // within one of each other.
    setLevels(orange, {2, 1, 1});
    EXPECT_THAT(indexesOf(orange.getCanBeUpgradedFields()), ElementsAre(7, 9));
    EXPECT_THAT(indexesOf(orange.getCanBeSellFields()), ElementsAre(6));

    setLevels(orange, {5, 5, 5});
    EXPECT_THAT(orange.getCanBeUpgradedFields(), IsEmpty());

    setLevels(orange, {0, 0, 0});
    // One mortgaged field stops building in the whole group, while its unmortgaged neighbours can
    // still be sold.
    field(7).setMortgage(true);
    EXPECT_THAT(orange.getCanBeUpgradedFields(), IsEmpty());
    EXPECT_THAT(indexesOf(orange.getCanBeSellFields()), ElementsAre(6, 9));
}

TEST_F(BoardTest, AFieldAnnouncesEachMemberEvenWhenItStaysTheSame) {
    // The names are gathered over however many events arrive, so the test fixes their order but
    // not how they are split among events.
    field(1).addEventListener(ProxyEvent::UPDATE_EVENT, {this, [this] {
                                                             events.insert(events.end(),
                                                                           field(1).changedFields.begin(),
                                                                           field(1).changedFields.end());
                                                         }});
    field(1).clear();
    EXPECT_THAT(events, ElementsAre("isTenura", "mortgage", "owner", "level"));
}

TEST_F(BoardTest, TheLogAnnouncesEveryLineAndKeepsTheLastFifty) {
    GameActionsLog& log = GameActionsLog::instance();
    log.addEventListener(Event::CHANGE,
                         {this, [this](const DataBusEvent& line) { events.push_back(line.data); }});
    for (int line = 1; line <= 51; ++line)
        log.log("line", line);
    // The listener hears all 51 lines, although the first has been dropped from the stored log by
    // then.
    EXPECT_EQ(events.size(), 51u);
    EXPECT_EQ(log.getLogData().size(), 50u);
    EXPECT_EQ(log.getLogData().front(), "line 2");
}

TEST(ShortNameTest, KeepsTheFirstWordAndOneWholeCharacter) {
    // The initial is a whole character, not a byte: "Ö" takes two bytes in UTF-8 and must not be
    // cut. When a second space follows the first, no initial is added.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"Ali", "Ali"},       {"Ali Veli Can", "Ali V"},
        {"Ali ", "Ali "}, {"Ali  Can", "Ali "}, {"Ayşe Öz", "Ayşe Ö"}};
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(shortenName(name), shortName);
}

} // namespace

} // namespace zoltary
