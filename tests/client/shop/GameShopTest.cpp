/*
 * Covers the shop that opens during a game when the player lands on a bonus field. The fixture
 * starts the game, lands there and confirms the alert, so each test begins with the shop open.
 * Purchases are checked on the balance in the popup, in the list of purchases and in the user's
 * status flags.
 */
#include "client/shop/ShopFixture.h"
#include "gameui/lobbyscene/shop/GoldColumns.h"
#include "gameui/lobbyscene/shop/ShopBonusView.h"
#include "gameui/lobbyscene/shop/ShopPopup.h"
#include "ui/Toolkit.h"
#include "ui/user/StatusPanel.h"

namespace zoltary {

namespace {

using namespace testing;

struct GameShop : ShopFixture {
    static constexpr int BONUS_FIELD = 23;

    GameShop() {
        startGame();
        landOn(BONUS_FIELD);
        press("alertOkButton");
    }

    // mafia() and bonus() depend on the order in which the views are found, so changing the layout
    // order would swap them.
    const ShopBonusView& mafia() { return *findAll<ShopBonusView>().at(0); }
    const ShopBonusView& bonus() { return *findAll<ShopBonusView>().at(1); }
    std::string balance() { return findShown<StatusPanel>(findShown<ShopPopup>()).valueLabel->text(); }
};

TEST_F(GameShop, SellsEachStatusOnceForTheGameAndSellsGold) {
    screenshot("game-shop");
    EXPECT_EQ(balance(), "1.000");
    buy(bonus());
    EXPECT_EQ(balance(), "995");
    press(bonus());
    EXPECT_FALSE(isShown<Alert>());
    buy(mafia());
    EXPECT_EQ(purchases(), (std::vector<Pair>{{1, 3}, {2, 3}}));
    EXPECT_TRUE(user().bonusActive && user().mafiaActive);

    press(findLabel("2.99", findShown<BuyGoldLayer>()));
    // The second status brings 995 down to 990, and the gold offer adds 20.
    EXPECT_EQ(balance(), "1.010");

    // Once the server has sent this frame, the mafia status is for sale again, so pressing it asks
    // the question.
    server.send(me(), standin::Frame(standin::Packet::GameStatuses, 0, 1, me()));
    settle();
    press(mafia());
    EXPECT_TRUE(isShown<Alert>());
}

TEST_F(GameShop, OpensFromTheMenuLetsPressesThroughAndLeavesWithTheGame) {
    // Keeps the popup alive after it leaves the stage, so its parent can still be checked at the
    // end.
    const auto popup = share(findShown<ShopPopup>());
    const auto witness = make<Sprite>();
    int presses = 0;
    witness->graphics().fillRect(frameOf(popup), {0, 0});
    onPress(witness, {witness.get(), [&presses] { ++presses; }});
    popup->parent()->addChild(witness);
    // Adding the popup again puts it above the witness, so the tap reaches the witness only if the
    // popup lets it through.
    popup->parent()->addChild(popup);
    tap(popup->localToGlobal({popup->width() / 2, 5}));
    EXPECT_EQ(presses, 1);
    witness->removeFromParent();

    press(findSymbol("close_button_bg", findShown<ShopPopup>()));
    EXPECT_FALSE(isShown<ShopPopup>());
    press("gameShop");
    // Leaves a purchase question open, so the scene change has to remove both the shop and the
    // question without buying anything.
    press(mafia());

    broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
    settle();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(Alert::instance().parent(), nullptr);
    EXPECT_THAT(purchases(), IsEmpty());
}

} // namespace

} // namespace zoltary
