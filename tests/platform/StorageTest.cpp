/*
 * Checks what the two stores leave in the test's data folder and how they act when a file there is
 * damaged or a key or keyring is out of reach. Opening a second LocalStore of the same name shows
 * what has reached the disk. For passwords, Missing and Unreadable are kept apart, because a write
 * must not replace a password that exists but cannot be read.
 */
#include "platform/storage/CredentialStore.h"
#include "platform/storage/LocalStore.h"
#include "support/PlatformTest.h"

#include <filesystem>

namespace zoltary {
namespace {

namespace fs = std::filesystem;
using State = Credential::State;

class StorageTest : public PlatformTest {
protected:
    CredentialStore& credentials = CredentialStore::instance();
};

TEST_F(StorageTest, ValuesAreWrittenByAFlushOrAtTheExit) {
    LocalStore store("game");
    store.set("locale", "tr_TR");
    EXPECT_TRUE(LocalStore("game").get("locale").isNull());
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(LocalStore("game").get("locale").asText(), "tr_TR");

    // The value is set only while the exit is announced, so stores have to be written after that
    // event.
    application.addEventListener(Application::EXITING, {this, [&] { store.set("locale", "de_DE"); }});
    application.quit();
    application.run();
    EXPECT_EQ(LocalStore("game").get("locale").asText(), "de_DE");
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAside) {
    int number = 0;
    // Half an object, JSON that is not an object and an empty file all count as damaged. The
    // number goes on rising, so earlier copies are kept.
    for (const char* damaged : {R"({"locale":"tr)", "[1]", ""}) {
        dataFolder.write("game.json", damaged);
        LocalStore store("game");
        EXPECT_TRUE(store.get("locale").isNull());
        EXPECT_TRUE(store.flush());
        const std::string aside = "game.json.damaged-" + std::to_string(++number);
        EXPECT_TRUE(fs::exists(dataFolder.file(aside)));
        EXPECT_EQ(dataFolder.read(aside), damaged);
    }
}

TEST_F(StorageTest, WithoutAKeyringAPasswordIsEncryptedForItsOwner) {
    EXPECT_EQ(credentials.read("guest").state, State::Missing);
    ASSERT_TRUE(credentials.write("guest", "FIRST-PASSWORD"));
    ASSERT_TRUE(credentials.write("guest", "SECOND-PASSWORD"));
    EXPECT_EQ(credentials.read("guest").secret, "SECOND-PASSWORD");
    // Both passwords contain the searched word, so the replaced one must not linger in a file
    // either.
    for (const auto& file : fs::directory_iterator(dataFolder.path())) {
        EXPECT_EQ(dataFolder.read(file.path().filename().string()).find("PASSWORD"), std::string::npos);
        EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
    }
}

TEST_F(StorageTest, APasswordWhoseKeyIsAwayIsNotReplaced) {
    ASSERT_TRUE(credentials.write("guest", "PASSWORD"));
    fs::rename(dataFolder.file("sealing.key"), dataFolder.file("away"));
    EXPECT_EQ(credentials.read("guest").state, State::Unreadable);
    // Because this write is refused, the old password can be read again once the key is back.
    EXPECT_FALSE(credentials.write("guest", "OTHER"));
    fs::rename(dataFolder.file("away"), dataFolder.file("sealing.key"));
    EXPECT_EQ(credentials.read("guest").secret, "PASSWORD");
}

TEST_F(StorageTest, AKeyringThatDoesNotAnswerIsNeitherEmptyNorNeeded) {
    // The bus address leads to a socket that does not exist, so no keyring can answer.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dataFolder.file("no-bus")).c_str(), 1);
    // This file marks the password of guest as held by the keyring. The second name has no such
    // file and is stored without one.
    dataFolder.write("guest.keyring", "guest-1234");
    EXPECT_EQ(credentials.read("guest").state, State::Unreadable);
    EXPECT_FALSE(credentials.write("guest", "OTHER"));

    ASSERT_TRUE(credentials.write("second", "PASSWORD"));
    EXPECT_EQ(credentials.read("second").secret, "PASSWORD");
}

} // namespace
} // namespace zoltary
