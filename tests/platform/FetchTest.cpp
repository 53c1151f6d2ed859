/*
 * Fetches files from a temporary application folder and pages from a web server on the loopback
 * interface, and compares the outcomes as text. One helper starts either kind of fetch and appends
 * to a shared list: the content on success, or "failed: " and the reason. Files arrive when the
 * test moves its clock, web answers while the test waits for them.
 */
#include "platform/io/Fetch.h"

#include "LocalWebServer.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class FetchTest : public PlatformTest {
protected:
    void start(decltype(fetchUrl) fetch, const std::string& address, const Object* owner = nullptr) {
        fetch(
            address, owner ? owner : this, [this](const Bytes& bytes) { results.push_back(toText(bytes)); },
            [this](const std::string& reason) { results.push_back("failed: " + reason); });
    }

    // The list must still be empty right after the start, which holds fetchUrl to answering later
    // and not from inside the call. If nothing arrives in time, at(0) throws and ends the test.
    std::string download(const std::string& url) {
        results.clear();
        start(fetchUrl, url);
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(waitUntil([this] { return !results.empty(); }));
        return results.at(0);
    }

    LocalWebServer server;
    std::vector<std::string> results;
};

TEST_F(FetchTest, FilesComeLaterFromTheApplicationFolderOnly) {
    dataFolder.write("app/default/logo", "logo");
    const std::string outside = dataFolder.write("outside", "secret");
    application.setApplicationFolder(dataFolder.file("app"));
    // A query is ignored and a leading slash still means the application folder. A path that
    // climbs out, the full path of an outside file and a folder fail.
    for (const std::string& path : std::vector<std::string>{"./default/logo?version=0", "/default/logo",
                                                            "../outside", outside, "default"})
        start(fetchFile, path);
    // The owner is a temporary that is gone before the clock moves, so its result is dropped: six
    // starts, five results.
    start(fetchFile, "default/logo", make<Object>().get());
    EXPECT_TRUE(results.empty());
    clock.advance(0);
    EXPECT_THAT(results, ElementsAre("logo", "logo", StartsWith("failed"), StartsWith("failed"),
                                     StartsWith("failed")));
}

TEST_F(FetchTest, FollowsRedirectsButSpeaksOnlyHttp) {
    const std::string file = "file://" + dataFolder.write("secret", "secret");
    server.serve("/photo", "200 OK", "photo");
    server.serve("/moved", "302 Found\r\nLocation: /photo", "elsewhere");
    server.serve("/escape", "302 Found\r\nLocation: " + file);
    server.serve("/circle", "302 Found\r\nLocation: /circle");
    server.serve("/gone", "404 Not Found", "a page about it");
    // The server closes after three of the hundred bytes it announces, and such a partial answer
    // must count as a failure.
    server.serve("/short", "200 OK\r\nContent-Length: 100", "cut");
    EXPECT_EQ(download(server.url("/moved")), "photo");
    for (const std::string& url : {file, std::string("data:,text"), server.url("/escape"),
                                   server.url("/circle"), server.url("/gone"), server.url("/short")})
        EXPECT_THAT(download(url), StartsWith("failed")) << url;
}

TEST_F(FetchTest, RefusesMoreThanEightMebibytes) {
    constexpr size_t LIMIT = 8 * 1024 * 1024;
    server.serve("/fits", "200 OK", std::string(LIMIT, 'x'));
    server.serve("/large", "200 OK", std::string(LIMIT + 1, 'x'));
    EXPECT_EQ(download(server.url("/fits")).size(), LIMIT);
    // The cut keeps a failed comparison from printing more than eight million letters.
    EXPECT_EQ(download(server.url("/large")).substr(0, 99), "failed: The answer is larger than 8 MiB");
}

TEST_F(FetchTest, GivesUpAfterFifteenSeconds) {
    start(fetchUrl, server.url("/silent"));
    // The clock may move only once the request has reached the server, so that the timeout meets
    // an open connection.
    ASSERT_TRUE(waitUntil([this] { return server.requests.contains("/silent"); }));
    clock.advance(14'999);
    EXPECT_TRUE(results.empty());
    clock.advance(1);
    EXPECT_THAT(results, ElementsAre(StartsWith("failed")));
    EXPECT_TRUE(waitUntil([this] { return server.endedConnections == 1; }));
}

} // namespace
} // namespace zoltary
