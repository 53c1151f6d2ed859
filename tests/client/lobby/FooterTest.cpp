/*
 * Checks the panel of top lists at the foot of the lobby: paging, the player slots, sliding away
 * in favour of the chat, and inviting friends. Where a test needs known lists it broadcasts them
 * on the "game" channel, with ids that count from 1 in each list. The visible part can then be
 * written as a short string of first id, last id and arrows, which the paging checks compare after
 * each tap.
 */
#include "client/support/ClientFixture.h"
#include "core/broadcasting/Bus.h"
#include "core/utils/FlashVars.h"
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"
#include "gameui/lobbyscene/footerPanel/FooterUserView.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserData.h"
#include "ui/components/Chores.h"
#include "ui/controls/BgSpriteButton.h"

namespace zoltary {

namespace {

using namespace testing;

struct LobbyFooter : ClientFixture {
    LobbyFooter() { reachLobby(); }

    /// The players of each list have the ids 1, 2, 3 and so on.
    static void sendLists(std::array<int32_t, 5> lengths) {
        // Lengths left out of the braces are zero, so {1} gives one player in the first list and
        // empties the other four.
        TopListEvent::Lists lists;
        for (size_t page = 0; page < lists.size(); ++page) {
            for (int32_t id = 1; id <= lengths[page]; ++id)
                lists[page].push_back(make<UserData>(id, "Player"));
        }
        broadcast("game", TopListEvent(lists));
    }

    /// As "< 4-10 >", with the arrows that show.
    static std::string shown() {
        const auto slots = findAll<FooterUserView>();
        // An arrow counts as shown when some button found in the panel has that symbol as its
        // background.
        const auto arrow = [](const char* symbol, const char* sign) {
            const auto buttons = findAll<BgSpriteButton>(findShown<FooterPanel>());
            return std::ranges::any_of(
                       buttons, [&](auto* button) { return button->background->symbolName() == symbol; })
                       ? sign
                       : "";
        };
        // An empty list has no first or last slot to read, so its range stays blank.
        const std::string range = slots.empty() ? ""
                                                : std::to_string(slots.front()->user()->userId) + "-" +
                                                      std::to_string(slots.back()->user()->userId);
        return arrow("left_button_bg", "< ") + range + arrow("right_button_bg", " >");
    }

    std::string after(const std::string& symbol) {
        tap(findSymbol(symbol));
        return shown();
    }

    // Pages count from 1: page 1 shows the first of the lengths given to sendLists().
    std::string page(int number) {
        tapLabel(localized("lobbyFotterTopListPage" + std::to_string(number)));
        return shown();
    }
};

TEST_F(LobbyFooter, PagesBySevenAndEndsOnAFullWindow) {
    EXPECT_THAT(findAll<FooterUserView>(), SizeIs(7));
    page(5);
    screenshot("lobby-friends");
    EXPECT_THAT(findAll<FooterUserView>(), SizeIs(3));

    sendLists({15, 10, 7, 0, 3});
    EXPECT_EQ(page(1), "1-7 >");
    EXPECT_EQ(after("right_button_bg"), "< 8-14 >");
    // Tapping the page that is already open keeps the place in it.
    EXPECT_EQ(page(1), "< 8-14 >");
    // A full step from 8 would begin at 15; the window stops at 9 instead, so that seven players
    // remain in view.
    EXPECT_EQ(after("right_button_bg"), "< 9-15");
    EXPECT_EQ(page(2), "1-7 >");
    // With ten players the same rule turns the step from 1 to 8 into one from 1 to 4.
    EXPECT_EQ(after("right_button_bg"), "< 4-10");
    sendLists({15, 5, 7, 0, 3});
    // The second list shrinks from ten to five while the window begins at 4. The place is kept, so
    // only 4 and 5 are left; going back then stops at 1.
    EXPECT_EQ(shown(), "< 4-5");
    EXPECT_EQ(after("left_button_bg"), "1-5");
    // Seven players fill the window exactly, so neither arrow shows.
    EXPECT_EQ(page(3), "1-7");
    EXPECT_EQ(page(4), "");
}

TEST_F(LobbyFooter, ASlotFollowsItsPlayer) {
    sendLists({1});
    auto& slot = findShown<FooterUserView>();
    // Compares pointers, not pixels: exactly one bitmap in the slot must hold this very picture
    // object.
    const auto showsPicture = [&](const std::shared_ptr<BitmapData>& picture) {
        return std::ranges::count(findAll<Bitmap>(slot), picture, &Bitmap::bitmapData) == 1;
    };
    UserData& player = *slot.user();
    player.photo = pictureData("res/tenura/zoltary.png");
    // The test sends no event for the photo; passing time alone must bring it into the slot.
    settle();
    EXPECT_TRUE(showsPicture(player.photo));

    player.level = 8;
    player.vipActive = true;
    broadcast("game", updateUserEventType(player.userId));
    // Read without settle(), so the level must change within the broadcast itself.
    EXPECT_THAT(shownTexts(slot), UnorderedElementsAre("Player", "8"));
    EXPECT_TRUE(showsPicture(pictureData("res/tenura/ui/lobby/footer/vip.png")));
    EXPECT_TRUE(showsPicture(player.photo));
}

TEST_F(LobbyFooter, SlidesAwayForTheChatAndBackEvenHalfWay) {
    const auto& footer = findShown<FooterPanel>();
    const auto& chat = findSymbol("chat_background");
    const auto& toggle = *findSymbol("toplist_hide_button").parent();
    const double footerY = footer.y();
    const double toggleY = toggle.y();

    tapLabel(localized("closeTopList"));
    clock.advance(1200);
    screenshot("lobby-footer-hidden");
    EXPECT_EQ(footer.y(), 763);
    EXPECT_NEAR(chat.height(), 332, 0.01);
    EXPECT_EQ(toggle.bottom(), 761);

    // Each tap comes 400 after the one before, when the slide is still under way. The label has to
    // change at the tap already, or the next one would not be found.
    for (const char* label : {"openTopList", "closeTopList", "openTopList"}) {
        tapLabel(localized(label));
        clock.advance(400);
    }
    // With the 400 from the last round this gives the final slide the same 1200 as the first one,
    // and the panel must be exactly where it began.
    clock.advance(800);
    EXPECT_EQ(footer.y(), footerY);
    EXPECT_EQ(toggle.y(), toggleY);
    EXPECT_NEAR(chat.height(), 210, 0.01);
}

TEST_F(LobbyFooter, AGuestCannotInviteFriends) {
    // Drops the pages recorded so far, so that the check sees only what the tap loads.
    backEnd.browser.loaded.clear();
    tap(findSymbol("add_friend_buitton_bg"));
    EXPECT_THAT(backEnd.browser.loaded, IsEmpty());

    // Changed while the lobby is open, so the button must look at the flag when it is tapped.
    FlashVars::isGuest = false;
    tap(findSymbol("add_friend_buitton_bg"));
    EXPECT_THAT(backEnd.browser.loaded, ElementsAre(HasSubstr("Zoltary")));
}

} // namespace

} // namespace zoltary
