/*
 * Checks how the player's settings are kept and how the sounds follow them. Changes go through the
 * shared GameSettings and reach the local store after a delay, which the tests step through with
 * the clock; stored() then shows what was really written. Passwords go to a fake credential store
 * that can be locked, and a fake audio device records each sound played.
 */
#include "platform/symbols/SymbolRegistry.h"
#include "support/FakeAudio.h"
#include "support/FakeCredentialStore.h"
#include "support/PlatformTest.h"
#include "tenura/config/GameSettings.h"
#include "tenura/soundLib/SoundController.h"
#include "tenura/soundLib/SoundManager.h"

#include <gmock/gmock.h>

namespace zoltary {

namespace {

class SettingsTest : public PlatformTest {
protected:
    static Json stored() { return LocalStore("zoltary").get("materSettings"); }

    // Writes a record as an earlier run would have left it. The tests call it before they first
    // use GameSettings, which then starts from that record.
    static void storeEarlier(const Json::Members& record) {
        LocalStore store("zoltary");
        store.set("materSettings", record);
        store.flush();
    }

    static void makeGuest() {
        GameSettings::instance().updateField(&SharedDataModel::guestLogin, "name");
        GameSettings::instance().updateField(&SharedDataModel::guestPassword, "secret");
    }

    FakeCredentialStore credentials;
    FakeAudio audio;
};

TEST_F(SettingsTest, AreWrittenHalfASecondAfterTheLastChange) {
    // Each change starts the wait anew. They come at 0, 499 and 998, so nothing is written by 1497
    // and the last locale is stored at 1498.
    for (const char* locale : {"de_DE", "fr_FR", "tr_TR"}) {
        GameSettings::instance().updateField(&SharedDataModel::locale, locale);
        clock.advance(499);
    }
    EXPECT_TRUE(stored().isNull());
    clock.advance(1);
    EXPECT_EQ(stored()["locale"].asText(), "tr_TR");
}

TEST_F(SettingsTest, AGuestMadeJustBeforeExitIsKeptWithHisPasswordProtected) {
    makeGuest();
    // The clock is not moved, so the write must come from the exit itself and not from the delay.
    application.dispatchEvent(Application::EXITING);
    EXPECT_EQ(stored()["guestLogin"].asText(), "name");
    EXPECT_THAT(stored().toString(), testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(credentials.secrets["guestPassword"], "secret");
}

TEST_F(SettingsTest, AreReadBackWithThePassword) {
    // "damaged" is not a boolean, so the music keeps its default of true, while the other values
    // of the record are still taken over.
    storeEarlier({{"guestLogin", "name"}, {"isSoundOn", false}, {"isMusicOn", "damaged"}});
    credentials.secrets["guestPassword"] = "secret";
    EXPECT_THAT(GameSettings::instance().dataBase(),
                testing::FieldsAre("name", "secret", 0, false, true, ""));
}

TEST_F(SettingsTest, APlainPasswordMovesOnlyOnceItCanBeProtected) {
    storeEarlier({{"guestLogin", "name"}, {"guestPassword", "secret"}});
    credentials.locked = true;
    EXPECT_EQ(GameSettings::instance().dataBase().guestPassword, "secret");
    // While the credential store is locked, the record holds the only copy of the password, so it
    // must not be emptied yet.
    EXPECT_EQ(stored()["guestPassword"].asText(), "secret");

    credentials.locked = false;
    GameSettings::instance().save();
    clock.advance(500);
    EXPECT_EQ(stored()["guestPassword"].asText(), "");
    EXPECT_EQ(credentials.secrets["guestPassword"], "secret");
}

TEST_F(SettingsTest, ALoginIsNotStoredWithoutItsPassword) {
    credentials.locked = true;
    makeGuest();
    clock.advance(500);
    // With the password impossible to protect, the login is held back too. Joining both texts lets
    // one comparison cover them.
    EXPECT_EQ(stored()["guestLogin"].asText("?") + stored()["guestPassword"].asText("?"), "");
}

class SoundTest : public SettingsTest {
protected:
    SoundTest() {
        for (const char* name : {"click", "ticTac"})
            SymbolRegistry::instance().add({name, AssetLibrary::Symbol::Kind::Sound, {Bytes{0}}});
        // The length decides the loops: a duration of 500 fits into one run of 700, while 2000
        // needs three.
        audio.lengths["ticTac"] = 700;
    }

    std::vector<bool> stopped() const {
        std::vector<bool> flags;
        for (const auto& playing : audio.played)
            flags.push_back(playing->stopped);
        return flags;
    }
};

TEST_F(SoundTest, AnEffectLoopsOverItsDurationAndGivesWayToTheNext) {
    SoundManager::isntance().play("ticTac", 0, 500, 0.6, true);
    clock.advance(100);
    SoundManager::isntance().play("ticTac", 0, 2000, 0.6, true);
    // The first effect's end, due at 500, falls within this span and must not stop the second,
    // which has the same name and runs until 2000 after its own start.
    clock.advance(1999);
    ASSERT_THAT(stopped(), testing::ElementsAre(true, false));
    EXPECT_EQ(audio.played[0]->loops, 1);
    EXPECT_EQ(audio.played[1]->loops, 3);
    EXPECT_EQ(audio.played[1]->level, 0.6);
    clock.advance(1);
    EXPECT_TRUE(audio.played[1]->stopped);
}

TEST_F(SoundTest, SwitchingOffStopsTheLatestOfEachEffectAndIsSaved) {
    SoundManager& sounds = SoundManager::isntance();
    sounds.play("click");
    sounds.play("click");
    EXPECT_FALSE(sounds.switchSound());
    sounds.play("click");
    // Only the latest click is tracked under its name, so the earlier one plays to its end. Two
    // entries also show that the third call played nothing.
    EXPECT_THAT(stopped(), testing::ElementsAre(false, true));
    EXPECT_FALSE(GameSettings::instance().dataBase().isSoundOn);
}

TEST_F(SoundTest, MusicThatIsOffRunsSilently) {
    storeEarlier({{"isMusicOn", false}});
    SoundController::instance().playAmbient();
    // Music that is off is started at level 0 and not left out, so turning it on only raises the
    // level of the sound already running.
    EXPECT_EQ(audio.played.at(0)->level, 0);
    SoundController::instance().turnMusic();
    EXPECT_THAT(stopped(), testing::ElementsAre(false));
    EXPECT_EQ(audio.played[0]->level, 0.03);
    EXPECT_TRUE(GameSettings::instance().dataBase().isMusicOn);
}

} // namespace

} // namespace zoltary
