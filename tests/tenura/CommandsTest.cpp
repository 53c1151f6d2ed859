/*
 * Runs the player's commands and checks what each one does at once: the frames it sends, the
 * events it raises and the changes it makes to local state before the server answers. Field
 * commands also switch the input off through `AppLocker`, and it comes back with the matching
 * answer, a refusal of that kind or the end of the game. The fixture is itself the view that
 * `AppLocker` controls, so `inputEnabled` shows the state of that lock.
 */
#include "core/net/ConnectionManager.h"
#include "tenura/GameStateTest.h"
#include "tenura/core/AppLocker.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/DealCommands.h"
#include "tenura/core/commands/FieldCommands.h"
#include "tenura/core/commands/LobbyCommands.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/core/commands/ProfileCommands.h"
#include "tenura/core/commands/ShopCommands.h"
#include "tenura/core/commands/TurnCommands.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/shop/BuyConstants.h"

namespace zoltary {

namespace {

template <class Command, class... Arguments>
std::function<void()> command(Arguments... arguments) {
    // The arguments are captured by value because the command runs later, from a table. Where a
    // command must work on the live field or user, the caller passes `std::cref`, which is copied
    // but still refers to the original.
    return [=] { CommandsManager::execute<Command>(arguments...); };
}

class CommandsTest : public GameStateTest, public ILockableView {
public:
    void setInputEnabled(bool enabled) override { inputEnabled = enabled; }

protected:
    CommandsTest() {
        startGame();
        // From here on the lock switches this fixture on and off in place of a real view.
        AppLocker::instance().setViewInstance(this);
    }

    bool inputEnabled = true;
};

TEST_F(CommandsTest, EachSendsItsFrameAndItsEvents) {
    const auto city = std::cref(field(6));
    // The frame puts the wanted side before the offered one, so this proposal is sent as BORA, 20,
    // 10, then field 5, then fields 3 and 1. The offered fields keep the order in which they were
    // chosen.
    const ExchangeFieldsModel proposal{.playerToExchange = &player(BORA),
                                       .offerPrice = 10,
                                       .wantedPrice = 20,
                                       .offerFields = {&field(3), &field(1)},
                                       .wantedFields = {&field(5)}};
    // The rows run one after another in the same game, without a reset between them. A row that
    // names no events expects none, so an unexpected event fails it.
    const struct {
        std::function<void()> run;
        // Two rows spell out their bytes to pin the wire format: a four-byte length that includes
        // itself, a four-byte type, then the values, high byte first. The chat line is 4 + 4 + 4 +
        // 2 + 2 = 16 bytes, with -2 as FF FF FF FE and a two-byte length before the UTF-8 text.
        // The ban sends its 60 as an eight-byte double, 40 4E and six zero bytes, which makes 4 +
        // 4 + 4 + 8 = 20.
        std::vector<Bytes> frames;
        std::vector<std::string> events;
    } cases[] = {
        {command<TakeSittingPlaceCommand>(14, 4), {frame(21, {14, 4})}},
        {command<FreeSittingPlace>(), {frame(23)}},
        {command<BuyFieldCommand>(true), {frame(60, {0}), frame(45)}, {"changeGameTimer 10000"}},
        {command<BuyFieldCancelCommand>(false),
         {frame(60, {0})},
         {"updateActionPanel", "changeGameTimer 10000"}},
        {command<SellFieldCommand>(city), {frame(46, {6})}},
        {command<UpgradeCommand>(city), {frame(47, {6})}},
        {command<MortgageCommand>(city), {frame(170, {6})}},
        {command<RepurchaseCommand>(city), {frame(171, {6})}},
        {command<EndTurnCommand>(), {frame(53)}},
        {command<AnimationEndCommand>(), {frame(54)}, {"showTurnTimer"}},
        {command<UnjailPayCommand>(true), {frame(44)}, {"onTurnEnd"}},
        {command<UnjailDiceCommand>(false), {frame(43)}, {"onUnjailDice"}},
        {command<RecketAnswerCommand>(true), {frame(81, {1})}, {"updateActionPanel"}},
        {command<RecketAnswerCommand>(false), {frame(81, {0})}, {"updateActionPanel"}},
        {command<RiskChooseCommand>(2, 5000), {frame(90, {2, 5000})}, {"updateActionPanel"}},
        {command<ExchangeFieldsCommand>(proposal), {frame(49, {BORA, 20, 10, list({5}), list({3, 1})})}},
        {command<ExchangeCancelCommand>(), {frame(51)}},
        {command<ExchangeAcceptCommand>(), {frame(52)}},
        {command<ChangeGameStateCommand>(1), {frame(60, {1})}, {"changeGameTimer 30000"}},
        {command<ChangeGameStateCommand>(2), {frame(60, {2})}},
        {command<RaidCommand>(MafiaModel{&player(CEM)}), {frame(120, {CEM})}},
        {command<DrawRequestCommand>(), {frame(190)}},
        {command<DrawAccpetCommand>(), {frame(191)}},
        {command<DrawRejectCommand>(), {frame(192)}},
        {command<SendChatMessageCommand>(ME, -2, "é"),
         {{0, 0, 0, 16, 0, 0, 0, 10, 0xFF, 0xFF, 0xFF, 0xFE, 0, 2, 0xC3, 0xA9}}},
        {command<TopListRequestCommand>(1, 20), {frame(110, {1, 20})}},
        {command<RequestOfflineMessagesCommand>(1, 30, 15), {frame(131, {1, 30, 15})}},
        {command<OfflineMessageSendCommand>(BORA, "hi"), {frame(135, {BORA, "hi"})}},
        {command<OfflineMessageOperationCommand>(OfflineMessageOperationCommand::MARK_READ, 9),
         {frame(134, {9, 1})}},
        {command<AddFriendCommand>(BORA), {frame(140, {BORA, 0})}},
        {command<RequestFriendsCommand>(BORA), {frame(142, {BORA})}},
        {command<RequestPresentsCommand>(BORA), {frame(151, {BORA})}},
        {command<BuyPresentCommand>(std::cref(*player(CEM).userData), PresentData{.presentId = 8}),
         {frame(152, {CEM, 8})},
         {"updateUserInfo"}},
        {command<RequestObserveGameCommand>(12), {frame(160, {12})}},
        {command<RequestGamesListCommand>(), {frame(162)}},
        {command<ExchangeGoldCommand>(10), {frame(181, {10})}, {"updateUserInfo"}},
        {command<BuyCommand>(3, 2), {frame(100, {3, 2})}, {"updateUserInfo"}},
        {command<BanCommand>(CEM, 60),
         {{0, 0, 0, 20, 0, 0, 0, 201, 0, 0, 0, 3, 0x40, 0x4E, 0, 0, 0, 0, 0, 0}}},
        {command<BanChatCommand>(CEM, 3600), {frame(200, {CEM, 3600.0})}},
        {command<PopUpCancelCommand>(false), {}, {"updateActionPanel"}},
    };
    for (const auto& expected : cases) {
        // The row number is a difference of addresses, so `expected` has to stay a reference into
        // `cases`; a copy would make it meaningless.
        SCOPED_TRACE("row " + std::to_string(&expected - cases));
        expected.run();
        EXPECT_EQ(takeSent(), expected.frames);
        EXPECT_EQ(takeEvents(), expected.events);
    }
}

TEST_F(CommandsTest, TheShopTakesGoldAtOnceAndOnlyWhatThereIs) {
    UserData& me = users->localUser();
    // The week costs 100, so 99 is the largest amount that must be turned down, with no frame and
    // no event.
    me.money_real = 99;
    CommandsManager::execute<BuyCommand>(BuyConstants::BUY_VIP, BuyConstants::AMOUNT_1_WEEK);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());

    me.money_real = 100;
    CommandsManager::execute<BuyCommand>(BuyConstants::BUY_VIP, BuyConstants::AMOUNT_1_WEEK);
    EXPECT_EQ(me.money_real, 0);

    me.money_real = 100;
    CommandsManager::execute<BuyCommand>(BuyConstants::BUY_ENERGY, 2);
    CommandsManager::execute<ExchangeGoldCommand>(10);
    CommandsManager::execute<BuyPresentCommand>(me, PresentData{.price = 7});
    // The server has answered nothing so far, so the whole change is local: 100 less 10 for the
    // exchange, 7 for the present and 50 for the energy leaves 33.
    EXPECT_EQ(me.money_real, 33);
    EXPECT_EQ(me.money_game, 30'000);
}

TEST_F(CommandsTest, LocalEffectsHappenWhileTheConnectionIsDown) {
    users->localUser().friendsList = {users->getUserById(BORA), users->getUserById(CEM)};
    // Connecting anew leaves the client without a usable connection while the two commands run.
    bean<ConnectionManager>()->connect();
    CommandsManager::execute<AddFriendCommand>(BORA);
    CommandsManager::execute<SendChatMessageCommand>(ME, GAME, "hello");

    // The frames are lost rather than kept for later, yet the friend list and the chat have
    // changed.
    EXPECT_THAT(takeSent(), IsEmpty());
    // BORA was already a friend, so the same command takes him off the list.
    EXPECT_THAT(users->localUser().friendsList, ElementsAre(users->getUserById(CEM)));
    EXPECT_THAT(*bean<ChatModel>()->getGroupMessages(GAME),
                ElementsAre(testing::FieldsAre(ME, "hello", GAME)));
}

TEST_F(CommandsTest, BuildingAndSellingAreNotedForTheTurn) {
    give(ME, {1, 3, 6});
    const Group* grey = field(1).group;
    // A field at the highest level cannot be built on, so the command must neither send a frame
    // nor switch the input off, as no answer would come to switch it on again.
    field(3).setLevel(Field::maxLevel);
    CommandsManager::execute<UpgradeCommand>(field(3));
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_TRUE(inputEnabled);

    CommandsManager::execute<UpgradeCommand>(field(1));
    for (const int32_t index : {3, 3, 6})
        CommandsManager::execute<SellFieldCommand>(field(index));
    // Two sales in the grey group leave one entry, and field 6 leaves none because its group is
    // not complete.
    EXPECT_THAT(game->sellInTenurasAtTurn, ElementsAre(grey));

    // The notes last through the turns of others and are dropped when the local player's own turn
    // begins.
    receive(Notice::TURN, {BORA, 1, 2, 3, 0});
    EXPECT_TRUE(game->isInUpgradedList(grey));
    receive(Notice::TURN, {ME, 1, 2, 3, 0});
    EXPECT_FALSE(game->isInUpgradedList(grey) || game->isInSellList(grey));
}

TEST_F(CommandsTest, InputStaysOffUntilTheOwnConfirmationOrARefusalOfThatKind) {
    const auto city = std::cref(field(6));
    const struct {
        std::function<void()> run;
        int32_t confirmation;
        // The sets do not overlap: a refusal meant for one kind of command must not release the
        // wait of another.
        std::set<int32_t> refusals;
    } cases[] = {
        {command<BuyFieldCommand>(true), Notice::BOUGHT, {1, 2, 3}},
        {command<SellFieldCommand>(city), Notice::SOLD, {4}},
        {command<UpgradeCommand>(city), Notice::UPGRADED, {9, 10, 11, 12, 19}},
        {command<RepurchaseCommand>(city), Notice::REPURCHASED, {13, 14, 15}},
        {command<MortgageCommand>(city), Notice::MORTGAGED, {16, 17, 18}},
    };
    for (const auto& [run, confirmation, refusals] : cases) {
        SCOPED_TRACE(confirmation);
        for (int32_t code = 0; code <= 20; ++code) {
            // Running the command only when the input is on keeps exactly one wait open. For
            // buying, code 0 leaves it open, code 1 ends it, and the command runs again before
            // code 2.
            if (inputEnabled)
                run();
            receive(Notice::REFUSAL, {code, 0});
            EXPECT_EQ(inputEnabled, refusals.contains(code)) << code;
        }
        // Code 20 is in none of the sets, so one wait is still open here and this call adds a
        // second.
        run();
        // A confirmation for another player does not count. The two for ME do, even the one that
        // names field 99, which is not on the board.
        receive(confirmation, {BORA, 6});
        receive(confirmation, {ME, 6});
        EXPECT_FALSE(inputEnabled) << "two waits need two answers";
        receive(confirmation, {ME, 99});
        EXPECT_TRUE(inputEnabled);
    }
}

TEST_F(CommandsTest, AWaitDoesNotOutliveItsGame) {
    CommandsManager::execute<BuyFieldCommand>(true);
    // No confirmation will come once the game is closed, so closing it has to release the input.
    receive(Notice::GAME_CLOSE);
    EXPECT_TRUE(inputEnabled);
}

} // namespace

} // namespace zoltary
