/*
 * Drives the settings window from the lobby and checks each change in three places: the window
 * itself, the stored settings and the account on the server. The constructor leaves the window
 * open, so a test can press its symbols at once, but must call open() again after anything that
 * closes it. Avatar changes slide, and awaitSlide() has to pass before the next arrow press
 * counts.
 */
#include "client/support/ClientFixture.h"
#include "core/ioc/Context.h"
#include "gameui/settings/AvatarSettingsView.h"
#include "gameui/settings/SettingsWindow.h"
#include "platform/symbols/SymbolClip.h"
#include "tenura/config/GameSettings.h"
#include "tenura/config/Texts.h"
#include "tenura/user/Avatars.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {
namespace {

class SettingsScreen : public ClientFixture {
protected:
    SettingsScreen() {
        reachLobby();
        open();
    }

    void open() {
        tap(findSymbol("buttonSettings"));
        awaitSlide();
    }

    void awaitSlide() { clock.advance(700); }
    // The search is limited to the settings window, so a symbol of the same name in the lobby
    // behind it is not hit.
    void press(const std::string& symbol) { tap(findSymbol(symbol, findShown<SettingsWindow>())); }

    /// The avatars between the arrows.
    std::vector<std::string> shownAvatars() {
        std::vector<std::string> names;
        for (const SymbolClip* symbol : findAll<SymbolClip>(findShown<AvatarSettingsView>())) {
            // The arrows are symbol clips as well, and this suffix tells them apart from the
            // avatars.
            if (!symbol->symbolName().ends_with("_button_bg"))
                names.push_back(symbol->symbolName());
        }
        return names;
    }

    const SharedDataModel& stored = GameSettings::instance().dataBase();
};

TEST_F(SettingsScreen, LanguageChangesEverywhereAndIsStored) {
    screenshot("settings");
    for (const std::string locale : {"tr_TR", "fr_FR", "de_DE", "es_ES", "jp_JP", "kr_KR", "en_EN"}) {
        press(locale + "_icon");
        settle();
        screenshot("settings-" + locale);
        EXPECT_EQ(stored.locale, locale);
        // The expected texts are looked up after the switch, so they follow the new language. The
        // exact set also shows that no text of the previous language remains.
        EXPECT_THAT(shownTexts(findShown<SettingsWindow>()),
                    testing::UnorderedElementsAre(localized("settingsWindowHeader"), localized("isUseAvatar"),
                                                  localized("musicOff"), localized("soundOff")));
    }
}

TEST_F(SettingsScreen, SwitchClosesTheWindowAndThenOffersTheWayBack) {
    // A label names what the tap will do: soundOff is offered while the sound is on, and soundOn
    // once it is off.
    tapLabel(localized("soundOff"));
    EXPECT_FALSE(isShown<SettingsWindow>());
    EXPECT_FALSE(stored.isSoundOn);
    EXPECT_TRUE(stored.isMusicOn);

    open();
    tapLabel(localized("musicOff"));
    EXPECT_FALSE(stored.isMusicOn);

    open();
    screenshot("settings-silent");
    EXPECT_TRUE(showsText(localized("musicOn")));
    tapLabel(localized("soundOn"));
    EXPECT_TRUE(stored.isSoundOn);
}

TEST_F(SettingsScreen, ArrowsWrapRestDuringASlideAndTellTheServer) {
    // Starts from a known avatar, whatever the account had before.
    findShown<AvatarSettingsView>().showAvatar(0);
    awaitSlide();

    // There are 13 avatars, 0 to 12, so one step left from 0 wraps to 12. The second press falls
    // into the slide and must be ignored; otherwise the result would be 11.
    press("left_button_bg");
    press("left_button_bg");
    clock.advanceFrames(1);
    screenshot("settings-sliding");
    awaitSlide();
    EXPECT_THAT(shownAvatars(), testing::ElementsAre(Avatars::allAvatarsList[12]));
    EXPECT_EQ(server.account(me()).avatar, 12);
    EXPECT_EQ(bean<UserDataManager>()->localUser().photo, Avatars::instance().getAvatar(12));

    press("close_button_bg");
    open();
    EXPECT_THAT(shownAvatars(), testing::ElementsAre(Avatars::allAvatarsList[12]));
    // One step right from 12 wraps to 0.
    press("right_button_bg");
    awaitSlide();
    EXPECT_EQ(server.account(me()).avatar, 0);
}

TEST_F(SettingsScreen, UncheckedBoxKeepsTheStoredAvatar) {
    const int32_t avatar = server.account(me()).avatar;
    tapLabel(localized("isUseAvatar"));
    // With the box unchecked the arrow still moves the picture, but the server keeps the old
    // avatar. Checking the box again sends the one now shown, one step further: 4 becomes 5, and
    // 12 becomes 0.
    press("right_button_bg");
    awaitSlide();
    EXPECT_FALSE(server.account(me()).usesAvatar);
    EXPECT_EQ(server.account(me()).avatar, avatar);

    tapLabel(localized("isUseAvatar"));
    settle();
    EXPECT_TRUE(server.account(me()).usesAvatar);
    EXPECT_EQ(server.account(me()).avatar, (avatar + 1) % 13);
}

} // namespace
} // namespace zoltary
