/*
 * Checks how texts are filled with arguments and how the language is chosen. A switch has to reach
 * models that already hold texts, and a language without a pack falls back to English.
 */
#include "tenura/config/Texts.h"
#include "core/fileSystem/LocalFileSystem.h"
#include "tenura/GameStateTest.h"
#include "tenura/config/GameSettings.h"
#include "tenura/gamefield/FieldsInfo.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/user/Ranks.h"

namespace zoltary {

namespace {

using TextsTest = GameStateTest;

// Arguments are inserted as they are: the "{1}" inside "a{1}" is not filled again. A placeholder
// without a number counts as 0, and only the first two digits of a number are used, so "{123}"
// asks for 12.
TEST(StringFormatTest, FillsPlaceholdersByTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"{0} and {1}", "a{1} and 5000"},
        {"{2} {3} {4}", "true 2.5 1000000"},
        {"{5} {12} {123}", "{param: 5 not defined} {param: 12 not defined} {param: 12 not defined}"},
        {"{1}{0}|{}|{name}|{x}", "a{1}|a{1}|a{1}|a{1}"},
        {"{ 1} {{1}} {1", "{ 1} {5000} {1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringFormat::formatStanrartRule(text, "a{1}", 5000, true, 2.5, 1e6), expected);
}

TEST_F(TextsTest, ASwitchReachesEveryModelAndIsSaved) {
    addTexts("tr_TR",
             "field1=Tekirdağ\r\nlevelRank10=Kral\r\nfieldInfoSurpriz=Sürpriz\r\noutboxMessagesLabel=Giden");
    startGame();
    // English is already in use, so this switch saves nothing and sends no event.
    Texts::instance().switchLanguage("en_EN");
    EXPECT_EQ(GameSettings::instance().dataBase().locale, "");

    Texts::instance().switchLanguage("tr_TR");
    EXPECT_THAT(takeEvents(), ElementsAre("onLocaleChange"));
    EXPECT_EQ(GameSettings::instance().dataBase().locale, "tr_TR");
    EXPECT_EQ(field(1).name(), "Tekirdağ");
    // The title of rank 11 comes from "levelRank10", one number lower.
    EXPECT_EQ(Ranks::title(11), "Kral");
    EXPECT_EQ(FieldsInfo::isntance().getInfo(27), "Sürpriz");
    EXPECT_EQ(OfflineMessagesModel::isntance().outbox.groupLabel(), "Giden");
    EXPECT_EQ(localized("foo"), "Missing text foo");

    Texts::instance().switchLanguage("de_DE");
    EXPECT_EQ(Texts::instance().currentLang(), "en_EN");
    EXPECT_EQ(field(1).name(), "F1");
}

TEST_F(TextsTest, TheServersLocaleCountsEvenWhenATextWasWantedBeforeThePack) {
    bean<LocalFileSystem>()->directoriesMap.reset();
    // The line needs a text while no pack can be found. That failed search must not settle the
    // language before the server names one.
    receive(Notice::CHAT_LINE, {-1, -2, "joined, Ali"});
    receive(Notice::LOCALE, {"tr_TR"});
    addTexts("tr_TR", "a=b");
    EXPECT_EQ(Texts::instance().currentLang(), "tr_TR");
}

TEST_F(TextsTest, ThePlayersChoiceHoldsOverTheServersLocale) {
    addTexts("tr_TR", "a=b");
    addTexts("fr_FR", "a=c");
    // A locale saved in the settings is the player's own choice, so the server's notice after it
    // changes nothing.
    GameSettings::instance().updateField(&SharedDataModel::locale, "fr_FR");
    receive(Notice::LOCALE, {"tr_TR"});
    EXPECT_EQ(localized("a"), "c");
}

} // namespace

} // namespace zoltary
