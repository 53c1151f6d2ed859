/*
 * Connects the client, built from its real configuration, to a server in memory. Tests put frames
 * in with `receive`, take the client's answers with `takeSent`, and read the events it raised as
 * short texts. Advancing the clock by zero after each step lets the client handle what is pending
 * without time passing.
 */
#include "tenura/ConnectedTest.h"

#include "core/CoreClasses.h"
#include "core/broadcasting/Bus.h"
#include "core/ioc/ClassRegistry.h"
#include "core/ioc/Context.h"
#include "core/ioc/XMLBootstrap.h"
#include "core/net/ConnectionManager.h"
#include "platform/device/Settings.h"
#include "tenura/TenuraClasses.h"
#include "tenura/core/events/MoneyUpdateEvent.h"

namespace zoltary {

void ConnectedTest::loadConfiguration() {
    addCoreClasses(ClassRegistry::instance());
    addTenuraClasses(ClassRegistry::instance());
    Settings::instance().serverHost = "game.test";
    Settings::instance().serverPort = SERVER_PORT;
    // The server must listen before the configuration is loaded, because loading it makes the
    // client connect.
    network.listen(SERVER_PORT);

    XMLBootstrap bootstrap;
    // The path is relative, so the tests must run from the directory that contains `client`.
    bootstrap.loadConfig("./client/config/main.xml");
    clock.advance(0);
    const Link<ConnectionManager> connection = bean<ConnectionManager>();
    if (!connection || !connection->isConnected())
        throw Error("The configuration did not lead to a connection");
}

void ConnectedTest::receive(const Bytes& bytes) {
    network.peer().send(bytes);
    clock.advance(0);
}

std::vector<Bytes> ConnectedTest::takeSent() {
    clock.advance(0);
    // The bytes arrive as one stream and have to be cut into frames before the pings can be
    // removed.
    std::vector<Bytes> frames = cutFrames(network.peer().takeReceived());
    std::erase(frames, frame(0));
    return frames;
}

void ConnectedTest::signIn(const ServerUser& user) {
    receive(Notice::LOGIN_ANSWER, {user.id, 0});
    receive(user.notice());
    takeSent();
}

void ConnectedTest::watch(std::string_view scope, const std::vector<std::string>& types) {
    // Ahead of the client's own handlers, so that an event is listed before those it causes.
    constexpr int PRIORITY = 1000;
    for (const std::string& type : types)
        describe(scope, type, {this, &ConnectedTest::record}, PRIORITY);
}

void ConnectedTest::record(const Event& event) {
    std::string text = event.type;
    // Events of other classes give a null pointer here and are listed by type alone.
    if (const auto* withData = dynamic_cast<const DataBusEvent*>(&event))
        text += ' ' + withData->data;
    if (const auto* money = dynamic_cast<const MoneyUpdateEvent*>(&event))
        text += ' ' + std::to_string(money->playerData->playerId) + ' ' + std::to_string(money->moneyValue);
    events.push_back(text);
}

} // namespace zoltary
