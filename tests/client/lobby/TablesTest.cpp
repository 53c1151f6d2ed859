/*
 * Checks the tables of the lobby: taking, changing and freeing a seat, what a seat costs, and the
 * tabs that sort the tables by stake. Taps go to the seats on the screen, while energy, money and
 * VIP status are set on the test server. Computer players fill up a table once the player sits
 * there, so several checks depend on how much time has passed.
 */
#include "client/support/ClientFixture.h"
#include "core/ioc/Context.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/lobbyscene/shop/ShopWindow.h"
#include "gameui/lobbyscene/table/TableButton.h"
#include "gameui/lobbyscene/table/TableComponent.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

namespace {

using namespace testing;

struct LobbyTables : ClientFixture {
    LobbyTables() { reachLobby(); }

    // Both numbers are positions among what is shown, not the printed table number; at() throws
    // when there is no such table or seat.
    static TableButton& seat(int table, int index) {
        return *findAll<TableButton>(*findAll<TableComponent>().at(table)).at(index);
    }
    // Counts the seats on the screen only, those of computer players included.
    static int takenSeats() {
        return std::ranges::count(findAll<TableButton>(), true, &TableButton::selected);
    }
    static bool showsTable(int number) {
        return std::ranges::count(shownTexts(), localized("lobbyTableIndexLabel") + std::to_string(number)) ==
               1;
    }
    static std::string myName() { return bean<UserDataManager>()->localUser().getShortName(); }

    void setMeans(int32_t energy, int32_t money) {
        server.editAccount(me(), [&](auto& account) {
            account.energy = energy;
            account.money = money;
        });
        settle();
    }
};

TEST_F(LobbyTables, ASeatIsTakenChangedAndFreedAtOnce) {
    tap(seat(0, 1));
    // Read before settle(): the seat shows the player's name without waiting for the server.
    EXPECT_THAT(shownTexts(seat(0, 1)), ElementsAre(localized("lobbyTableSittingPlaceBusyState"), myName()));
    settle();

    tap(seat(2, 4));
    EXPECT_THAT(shownTexts(seat(0, 1)), ElementsAre(localized("lobbyTableSittingPlaceFreeState")));
    // The player and three others.
    runUntil([] { return takenSeats() == 4; });
    screenshot("lobby-seats");

    // A tap on a seat that is taken must not move the player, whose name stays where it was.
    tap(seat(2, 0));
    EXPECT_TRUE(showsText(myName(), seat(2, 4))) << "Another player's seat stays his";
    tap(seat(2, 4));
    EXPECT_FALSE(seat(2, 4).selected);
    clock.advance(10'000);
    // After he left, the others go too, and no game remains for him on the server.
    EXPECT_EQ(takenSeats(), 0);
    EXPECT_EQ(server.gameOf(me()), nullptr);
}

TEST_F(LobbyTables, ASeatNeedsOneEnergyAndTheStake) {
    tapLabel("500 ML");
    // No energy fails, one short of the stake fails, and exactly one energy with exactly 500 is
    // enough.
    for (const auto& [energy, money, isTaken] :
         {std::tuple{0, 500, false}, {1, 499, false}, {1, 500, true}}) {
        setMeans(energy, money);
        tap(seat(1, 0));
        EXPECT_EQ(seat(1, 0).selected, isTaken) << energy << " energy, " << money << " ML";
    }
    runUntil([&] { return scene() == "gameScene"; });
    EXPECT_THAT(server.gameOf(me())->players(), SizeIs(4));
}

TEST_F(LobbyTables, EachTabShowsItsOwnTablesAndSitters) {
    tap(seat(1, 2));
    tapLabel("5.000 ML");
    EXPECT_TRUE(showsTable(10) && showsTable(12));
    clock.advance(3500);
    // The others are sitting down at a table of the first tab, which must not mark seats on this
    // one.
    EXPECT_EQ(takenSeats(), 0) << "The first page's table has begun to fill";

    tapLabel("100 ML");
    Texts::instance().switchLanguage("fr_FR");
    settle();
    EXPECT_TRUE(showsTable(2));
    // Back on the first tab the seat is still his, now labelled in the new language.
    EXPECT_THAT(shownTexts(seat(1, 2)), ElementsAre(localized("lobbyTableSittingPlaceBusyState"), myName()));
}

TEST_F(LobbyTables, TheLastTabAsksAnybodyButAVipToVisitTheShop) {
    tapLabel("10.000 ML");
    screenshot("lobby-vip-question");
    const std::string question = localized("buyVipMessage");
    // Only the question's text up to its first carriage return is looked for.
    EXPECT_TRUE(showsText(question.substr(0, question.find('\r')), findShown<Alert>()));
    tap(findSymbol("noButton"));
    EXPECT_FALSE(isShown<Alert>());
    // Refusing leaves the first tab's tables in place.
    EXPECT_TRUE(showsTable(1));

    tapLabel("10.000 ML");
    tap(findSymbol("okButton"));
    // Agreeing leads to the shop, which is closed again before the next tap on the tab.
    tap(findSymbol("close_button_bg", findShown<ShopWindow>()));

    server.makeVip(me());
    settle();
    tapLabel("10.000 ML");
    screenshot("lobby-vip-tables");
    EXPECT_TRUE(showsTable(13) && showsTable(15));
}

} // namespace

} // namespace zoltary
