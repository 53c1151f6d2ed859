/*
 * Buys statuses, energy packs and presents in the lobby shop by pressing what is on the screen.
 * The fixture signs in and opens the shop before the test body runs. The tests then set the gold
 * on the server, press items, and look at the requests that the client sent, at its own user data
 * and at what is shown. Reading requests also empties their list, so a later check sees just what
 * came after the earlier one. Items are picked by their place in drawing order, which ties the
 * expected lists to the layout of the pages.
 */
#include "client/shop/ShopFixture.h"
#include "gameui/lobbyscene/shop/PresentFriendsView.h"
#include "gameui/lobbyscene/shop/PresentView.h"
#include "gameui/lobbyscene/shop/ShopBonusPage.h"
#include "gameui/lobbyscene/shop/ShopBonusView.h"
#include "gameui/lobbyscene/shop/ShopEnergyPage.h"
#include "gameui/lobbyscene/shop/ShopWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Bytes.h"
#include "ui/controls/SpriteButton.h"
#include "ui/user/NamedAvatar.h"

namespace zoltary {

namespace {

using namespace testing;
using standin::Packet;

struct LobbyShop : ShopFixture {
    LobbyShop() {
        reachLobby();
        open();
    }

    void open() { press(findSymbol("buttonShop")); }
    // The search stays inside the given window, because a search of the whole stage would take the
    // topmost button of that name, whichever window it belongs to.
    void closeWindow(DisplayNode& window) { press(findSymbol("close_button_bg", window)); }
    void showPresents() { press("shopWindowPage2"); }
    // Counts from 0 in drawing order, and throws when fewer tiles are shown.
    PresentView& tile(size_t index) { return *findAll<PresentView>().at(index); }
    std::vector<Pair> presentsSent() { return backEnd.takeRequests<int32_t, int32_t>(Packet::BuyPresent); }

    /// How many of the nodes stand in each row, from the top.
    template <class Node>
    std::vector<int> rowLengths(DisplayNode& root) {
        // Nodes share a row only if their y is exactly equal. The map sorts its keys upwards, so
        // the smallest y, the top row, comes first.
        std::map<double, int> byY;
        for (const Node* node : findAll<Node>(root))
            ++byY[node->y()];
        std::vector<int> lengths;
        for (const auto& [y, length] : byY)
            lengths.push_back(length);
        return lengths;
    }
};

TEST_F(LobbyShop, EachStatusItemBuysItsKindAndPeriod) {
    // Three kinds for 30 + 100 + 350 each make 1440, so the balance must end at exactly 0.
    setGold(3 * (30 + 100 + 350));
    screenshot("shop-statuses");
    for (const ShopBonusView* item : findAll<ShopBonusView>())
        buy(*item);

    const std::vector<Pair> mafiaBonusVip{{2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1},
                                          {1, 2}, {0, 0}, {0, 1}, {0, 2}};
    EXPECT_EQ(purchases(), mafiaBonusVip);
    EXPECT_EQ(user().money_real, 0);
    EXPECT_TRUE(user().mafiaActive && user().bonusActive && user().vipActive);
}

TEST_F(LobbyShop, ARefusalOrTooLittleGoldSendsNothing) {
    const ShopBonusView& oneMonth = findShown<ShopBonusView>();
    press(oneMonth);
    screenshot("shop-question");
    press("alertCancelButton");

    setGold(349);
    // With 349, one short of the price of 350, the question must still come up: buy() throws when
    // it finds no OK label.
    buy(oneMonth);
    EXPECT_THAT(purchases(), IsEmpty());
    EXPECT_EQ(user().money_real, 349);
    EXPECT_FALSE(isShown<Alert>());
}

TEST_F(LobbyShop, SellsEnergyFollowsAPromotionAndOpensAgainOnItsTab) {
    press("shopWindowPage3");
    screenshot("shop-energy");
    EXPECT_FALSE(isShown<ShopBonusPage>());
    EXPECT_THAT(shownTexts(findShown<ShopEnergyPage>()), IsSupersetOf({"+ 1", "+ 3", "+ 7"}));
    for (const ShopEnergyPageSection* pack : findAll<ShopEnergyPageSection>())
        buy(*pack->buyButton);
    EXPECT_EQ(purchases(), (std::vector<Pair>{{3, 0}, {3, 1}, {3, 2}}));
    EXPECT_EQ(user().energy, 10 + 1 + 3 + 7);
    // 1000 gold less 85 for the three packs leaves 915.
    EXPECT_EQ(user().money_real, 1000 - 10 - 25 - 50);

    // The last three values, 2, 4 and 10, come back below as the second number on each pack.
    server.send(me(), standin::Frame(Packet{500}, 1, "More energy", 2, 4, 10));
    closeWindow(findShown<ShopWindow>());
    EXPECT_FALSE(isShown<ShopWindow>());
    open();
    screenshot("shop-energy-promotion");
    // No tab is pressed after reopening, so findShown() throws unless the shop comes back on the
    // energy page.
    EXPECT_THAT(shownTexts(findShown<ShopEnergyPage>()), IsSupersetOf({"+ 1 + 2", "+ 3 + 4", "+ 7 + 10"}));
}

TEST_F(LobbyShop, APresentGoesToTheChosenFriend) {
    setGold(10);
    showPresents();
    screenshot("shop-presents");
    ASSERT_EQ(tile(4).presentData.price, 10);
    EXPECT_TRUE(findAll<Bitmap>(tile(4)).front()->bitmapData());

    buy(tile(4));
    screenshot("shop-friends");
    closeWindow(findShown<PresentFriendsView>());
    EXPECT_THAT(presentsSent(), IsEmpty());

    buy(tile(4));
    const NamedAvatar& avatar = *findAll<NamedAvatar>(findShown<PresentFriendsView>()).at(1);
    // Copied before the press, because the press closes the view that holds the avatar.
    const int32_t friendId = avatar.userData->userId;
    press(avatar);
    EXPECT_FALSE(isShown<PresentFriendsView>());
    // tile(4) is the fifth tile, and the present sent has id 5.
    EXPECT_THAT(presentsSent(), ElementsAre(Pair{friendId, 5}));
    EXPECT_EQ(user().money_real, 0);
    EXPECT_EQ(server.account(friendId).presents.back().sender, me());
}

TEST_F(LobbyShop, APresentMustBeAffordableBothWhenShownAndWhenPressed) {
    setGold(10);
    showPresents();
    setGold(9);
    // The tile was affordable when the page was shown with 10 gold, so this checks the balance at
    // the moment of the press.
    press(tile(4));
    EXPECT_FALSE(isShown<Alert>());

    setGold(1000);
    // Now the gold would do, but the tile still goes by the balance at the time the page was
    // shown. Showing the page again brings it up to date.
    press(tile(5));
    EXPECT_FALSE(isShown<Alert>());
    showPresents();
    press(tile(5));
    EXPECT_TRUE(isShown<Alert>());
}

TEST_F(LobbyShop, FriendsAreAskedForOnlyWhileNoneAreKnownAndLongListsBreakIntoRows) {
    const auto reopen = [this] {
        // Drops earlier requests, so that the count returned belongs to this reopening alone.
        backEnd.takeRequests<int32_t>(Packet::FriendsRequest);
        closeWindow(findShown<ShopWindow>());
        open();
        return backEnd.takeRequests<int32_t>(Packet::FriendsRequest).size();
    };
    EXPECT_EQ(reopen(), 0u);
    // Guards the begin() + 14 below, which would run past the end of a shorter list.
    ASSERT_GE(server.computers().size(), 14u);
    server.editAccount(me(), [this](auto& account) {
        account.friends.assign(server.computers().begin(), server.computers().begin() + 14);
    });
    // With the client's own list empty, the next opening has to ask the server.
    user().friendsList.clear();
    EXPECT_EQ(reopen(), 1u);

    // The web server has no pictures for the later presents, and sends rubbish for one.
    backEnd.network.pages[std::string(LocalServer::WEB_URL) + "/game01/presents/9.png"] =
        toBytes("no picture");
    // A flat list of two integers per present, both equal to its id, so 50 integers for 25
    // presents.
    standin::Integers catalogue;
    for (int32_t id = 1; id <= 25; ++id)
        catalogue.insert(catalogue.end(), {id, id});
    server.send(me(), standin::Frame(Packet::ShopPresents, catalogue));
    settle();
    showPresents();
    screenshot("shop-many-presents");
    // 25 presents fill four rows of 6 and leave 1 over.
    EXPECT_THAT(rowLengths<PresentView>(stage), ElementsAre(6, 6, 6, 6, 1));

    // The ninth tile, which matches the present whose picture is rubbish; it must still be for
    // sale.
    buy(tile(8));
    screenshot("shop-many-friends");
    EXPECT_THAT(rowLengths<NamedAvatar>(findShown<PresentFriendsView>()), ElementsAre(7, 6, 1));
}

TEST_F(LobbyShop, HiddenPagesFollowTheLanguageToo) {
    Texts::instance().switchLanguage("es_ES");
    EXPECT_THAT(shownTexts(findShown<ShopBonusPage>()),
                IsSupersetOf({localized("shopBonusPageVipInfo"), localized("shopItemRank2")}));
    press("shopWindowPage3");
    // This page was hidden during the switch, and shownTexts() passes over hidden nodes, so it can
    // be read only after its tab is pressed.
    EXPECT_THAT(shownTexts(findShown<ShopEnergyPage>()),
                IsSupersetOf({localized("shopEnergyPageEnergyInfo"), localized("controlPanelBuy")}));
}

} // namespace

} // namespace zoltary
