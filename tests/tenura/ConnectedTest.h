#pragma once

#include "support/FakeAudio.h"
#include "support/FakeCredentialStore.h"
#include "support/FakeNetwork.h"
#include "support/FakeStore.h"
#include "support/Notices.h"
#include "support/PlatformTest.h"

namespace zoltary {

/// The base of fixtures that run the real configuration against a server in memory, whose part the test
/// plays.
class ConnectedTest : public PlatformTest {
protected:
    static constexpr int SERVER_PORT = 4000;

    using PlatformTest::PlatformTest;

    /// Makes every bean of client/config and lets the client connect. The classes of the layers above the
    /// game state must be in the registry by then, be they the real ones or stand-ins.
    void loadConfiguration();

    /// Delivers a frame to the client.
    void receive(const Bytes& bytes);
    void receive(int32_t type, const PacketValues& values = {}) { receive(frame(type, values)); }
    /// The frames that the client has sent since the last call, without its pings.
    std::vector<Bytes> takeSent();

    /// Accepts the login and sends the user's record. What the client sent so far is dropped.
    void signIn(const ServerUser& user);

    /// Adds such events to `events`, as their type followed by their data, if any: "winGame 900", or for a
    /// change of money "moneyChange PLAYER AMOUNT".
    void watch(std::string_view scope, const std::vector<std::string>& types);
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    FakeNetwork network;
    FakeAudio audio;
    FakeStore store;
    FakeCredentialStore credentials;
    std::vector<std::string> events;

private:
    void record(const Event& event);
};

} // namespace zoltary
