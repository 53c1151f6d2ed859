/*
 * Tests Socket over real TCP on the loopback interface and over a fake network whose traffic moves
 * with the test's clock. The fixture listens to the socket's events and notes them in one list,
 * data as its text and the others by type, so a test checks content and order together.
 */
#include "platform/net/Socket.h"

#include "platform/events/Errors.h"
#include "support/FakeNetwork.h"
#include "support/PlatformTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace zoltary {
namespace {

using testing::ElementsAre;

class SocketTest : public PlatformTest {
protected:
    SocketTest() {
        for (const auto type : {Socket::CONNECT, Socket::CLOSE, Socket::IO_ERROR, Socket::SECURITY_ERROR})
            socket.addEventListener(type,
                                    {this, [this](const Event& event) { notices.push_back(event.type); }});
        socket.addEventListener(Socket::SOCKET_DATA,
                                {this, [this] { notices.push_back(toText(socket.readAll())); }});
    }

    bool awaitNotices(size_t count) {
        return waitUntil([&] { return notices.size() >= count; });
    }

    Socket socket;
    std::vector<std::string> notices;
};

TEST_F(SocketTest, TalksOverTcpAndGetsTheLastWordsBeforeTheClose) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    Socket::requestPolicy("127.0.0.1");
    socket.connect("127.0.0.1", server.serverPort());
    // connect only begins the connection, and a write before it stands must throw.
    EXPECT_THROW(socket.write(toBytes("early")), Error);
    ASSERT_TRUE(waitUntil([&] { return socket.connected() && server.hasPendingConnections(); }));

    QTcpSocket* peer = server.nextPendingConnection();
    socket.write(toBytes("pi"));
    socket.write(toBytes("ng"));
    socket.flush();
    // TCP keeps no message bounds, so the two writes may arrive in pieces; the test waits for all
    // four bytes.
    ASSERT_TRUE(waitUntil([&] { return peer->bytesAvailable() >= 4; }));
    EXPECT_EQ(peer->readAll(), "ping");

    peer->write("bye");
    peer->disconnectFromHost();
    // The three are the connect, the data and the close, and the data must come before the close.
    ASSERT_TRUE(awaitNotices(3));
    EXPECT_FALSE(socket.connected());

    // The port is read first because a closed QTcpServer reports 0.
    const int port = server.serverPort();
    server.close();
    socket.connect("127.0.0.1", port);
    ASSERT_TRUE(awaitNotices(4));
    EXPECT_THAT(notices, ElementsAre("connect", "bye", "close", "ioError"));
}

TEST_F(SocketTest, NothingOfADroppedConnectionArrives) {
    FakeNetwork network;
    network.listen(7000);
    socket.connect("game", 7000);
    clock.advance(0);
    // The data and the failure are already under way when the second connect replaces this
    // connection, and neither may reach the listeners.
    network.peer().send(toBytes("stale"));
    network.peer().close(Connection::End::Failed);
    socket.connect("game", 7000);
    clock.advance(0);
    EXPECT_THAT(notices, ElementsAre("connect", "connect"));

    socket.close();
    EXPECT_FALSE(network.peer().isOpen());
    clock.advance(0);
    // Closing the socket from this side sends no close event.
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(SocketTest, AListenerThatThrowsDoesNotEndTheConnection) {
    FakeNetwork network;
    network.listen(7000, [](const auto& peer) { peer->send(toBytes("hello")); });
    socket.addEventListener(Socket::CONNECT, {this, [] { throw Error("faulty listener"); }});
    socket.connect("game", 7000);
    clock.advance(0);
    // The error of the listener is collected apart, and the data that follows the connect still
    // arrives.
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("faulty listener"));
    EXPECT_THAT(notices, ElementsAre("connect", "hello"));
}

TEST_F(SocketTest, ASilentPolicyServerHoldsNothingUp) {
    FakeNetwork network;
    network.listen(843);
    network.listen(7000);
    Socket::requestPolicy("game");
    socket.connect("game", 7000);
    clock.advance(0);
    EXPECT_TRUE(socket.connected());
    // The request ends with a zero byte, which has to be added to a std::string because a literal
    // would lose it in the conversion.
    EXPECT_EQ(toText(network.peers.at(0)->takeReceived()), std::string("<policy-file-request/>") + '\0');
    // By now the silent policy connection has been given up, while the game's connection stays
    // open.
    clock.advance(3000);
    EXPECT_FALSE(network.peers.at(0)->isOpen());
    EXPECT_TRUE(socket.connected());
}

} // namespace
} // namespace zoltary
