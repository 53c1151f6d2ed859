/*
 * Checks the client's framed binary protocol from end to end: the beans booted in connectTo form a
 * ConnectionManager that sends pings and packets and passes incoming frames through a DataReader
 * and a router to the listeners. Connecting is part of that boot, so something must already be
 * listening on the given port. One test uses a real loopback socket to split frames at each byte.
 * The others derive from WireInMemory, which puts a FakeNetwork in place and moves time by hand,
 * so bytes travel when the clock is advanced.
 */
#include "core/CoreTest.h"
#include "core/external/io/ByteStream.h"
#include "core/net/BytePacketEvent.h"
#include "core/net/ConnectionManager.h"
#include "support/FakeNetwork.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zoltary {
namespace {

using namespace testing;

Bytes hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The leading length counts the whole frame, itself included, so a bare header is 8: four bytes of
// length and four of type.
const std::string PING = "00000008 00000000";
// 0x24 is 36 bytes: eight of header, four for -2, a two-byte length and the two UTF-8 bytes of é,
// eight for the double 1.5, a count of 2 and two four-byte integers, the last being 0x102 or 258.
// A change to a value here must be matched in the length and in SAMPLE_VALUES.
const std::string SAMPLE = "00000024 00000007 fffffffe 0002c3a9 3ff8000000000000 00000002 00000001 00000102";
const std::string SAMPLE_VALUES = "[-2,é,1.5,[1,258]]";

// Turns the decoded values into text on arrival, so the record does not depend on what the packet
// holds later, and then runs an optional action while the delivery is still under way.
struct Ear : BytePacketEvent {
    void handle(BytePacket& packet) override {
        heard.push_back(FieldValue(packet.output).toString());
        if (then)
            then();
    }

    std::vector<std::string> heard;
    std::function<void()> then;
};

struct ErrorScreen : Object, IConnectionErrorDisplay {
    void showConnectionError() override { ++shown; }
    int shown = 0;
};

struct Wire : CoreTest {
    void connectTo(int port) {
        // The XML names these two local types as bean classes, so they must be registered before
        // the boot.
        ClassRegistry::instance().add<Ear, ErrorScreen>();
        std::string fields;
        // Each operator is added for writing and for reading in the same pass, which gives both
        // directions one field order: int, text, double, int array.
        for (const std::string field :
             {"intOperator", "UTFStringOperator", "doubleOperator", "intArrayOperator"}) {
            for (const std::string direction : {"addSerializer", "addDeserializer"})
                fields += "<lookup-method name='" + direction + "' ref='" + field + "'/>";
        }
        // The packet "overruled" has the type of "sample" but no operators, and joins the reader
        // first; frames of type 7 can be decoded only if the later packet replaces it. Both ears
        // share that type too, with "ear" added first. The raw string stops inside the port
        // attribute so that the number can be joined in.
        ASSERT_TRUE(boot("<bean id='body' class='core.external.io.StreamOperator'>" + fields + R"(</bean>
            <import resource="client/config/net/readers/readers.xml"/>
            <bean id="scenesController" class="ErrorScreen"/>
            <bean id="ping" class="core.net.packets.BytePacket">
                <property name="headerOperator" ref="headerOperator"/>
            </bean>
            <bean id="overruled" class="core.net.packets.BytePacket"><property name="type" value="7"/></bean>
            <bean id="sample" class="core.net.packets.BytePacket">
                <property name="type" value="7"/>
                <property name="headerOperator" ref="headerOperator"/>
                <property name="streamOperator" ref="body"/>
            </bean>
            <bean id="ear" class="Ear"><property name="type" value="7"/></bean>
            <bean id="secondEar" class="Ear"><property name="type" value="7"/></bean>
            <bean id="router" class="core.net.events.SocketDataEventRouter">
                <lookup-method name="addEventListener" ref="ear"/>
                <lookup-method name="addEventListener" ref="secondEar"/>
            </bean>
            <bean id="reader" class="core.net.DataReader">
                <property name="eventRouter" ref="router"/>
                <lookup-method name="addPacket" ref="overruled"/>
                <lookup-method name="addPacket" ref="sample"/>
            </bean>
            <bean id="pinger" class="net.PingSender"><property name="pingPacket" ref="ping"/></bean>
            <bean class="core.net.ConnectionManager" init-method="connect">
                <property name="dataReader" ref="reader"/>
                <property name="pingSender" ref="pinger"/>
                <property name="server" value="&#40;String&#41;127.0.0.1"/>
                <property name="port" value=")" +
                         std::to_string(port) + "\"/></bean>"));
        connection = bean<ConnectionManager>();
        ear = beanById<Ear>("ear");
    }

    int errorsShown() const { return bean<ErrorScreen>()->shown; }

    Link<ConnectionManager> connection;
    Link<Ear> ear;
};

TEST_F(Wire, OverLoopbackThePingGoesOutAndFramesSplitAtAnyByteAreRoutedOnce) {
    // With the port left at 0, bind picks a free one, which getsockname reads back. The listener
    // does not block, so accept can be polled.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    connectTo(ntohs(address.sin_port));

    int server = -1;
    ASSERT_TRUE(waitUntil([&] { return server >= 0 || (server = accept(listener, nullptr, nullptr)) >= 0; }));
    const int on = 1;
    // Without this, a small write could be held back until an earlier one is acknowledged.
    setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Bytes ping(8);
    // Peeking leaves a partly arrived ping in the queue, so a poll that finds fewer than eight
    // bytes loses nothing for the next one.
    ASSERT_TRUE(waitUntil([&] { return recv(server, ping.data(), 8, MSG_DONTWAIT | MSG_PEEK) == 8; }));
    EXPECT_EQ(ping, hex(PING));

    // Each write ends in the head of the next frame, which has been read by the time its forerunner is heard.
    const Bytes frame = hex(SAMPLE);
    // Split 1 writes the whole frame and byte 0 of the next; split 2 writes bytes 1 to 35 and then
    // bytes 0 and 1. At split 36 the remainder is 0, so only the last byte goes out and no frame
    // is left half sent.
    for (size_t split = 1; split <= frame.size(); ++split) {
        Bytes chunk(frame.begin() + (split - 1), frame.end());
        chunk.insert(chunk.end(), frame.begin(), frame.begin() + split % frame.size());
        ASSERT_EQ(write(server, chunk.data(), chunk.size()), std::ssize(chunk));
        ASSERT_TRUE(waitUntil([&] { return ear->heard.size() >= split; }));
    }
    EXPECT_EQ(ear->heard, std::vector(frame.size(), SAMPLE_VALUES));
    // This listener has the same type but was added second, and a frame goes to one listener only.
    EXPECT_THAT(beanById<Ear>("secondEar")->heard, IsEmpty());

    close(server);
    EXPECT_TRUE(waitUntil([&] { return errorsShown() == 1; }));
    close(listener);
}

struct WireInMemory : Wire {
    WireInMemory() {
        network.listen(9000);
        connectTo(9000);
        sample = beanById<BytePacket>("sample");
    }

    // What the peer sends waits for the clock. Advancing by 0 delivers it without bringing the
    // next ping closer.
    void receive(const std::string& digits) {
        network.peer().send(hex(digits));
        clock.advance(0);
    }

    // Takes the bytes away as it returns them, so a call shows what was sent since the previous
    // one. The advance first lets a pending connection and its ping through.
    Bytes sent() {
        clock.advance(0);
        return network.peer().takeReceived();
    }

    FakeNetwork network;
    Link<BytePacket> sample;
};

TEST_F(WireInMemory, PingsFirstAndEveryFourSecondsAndDropsWhatIsSentTooEarly) {
    sample->input = {-2, "é", 1.5, PacketValues{1, 258}};
    // The send straight after connect() comes before the connection stands and is dropped. The one
    // from this listener gets through, behind the ping.
    connection->addEventListener("connect", {this, [&] { connection->send(*sample); }});
    connection->connect();
    connection->send(*sample);
    clock.advance(3999);
    EXPECT_EQ(sent(), hex(PING + SAMPLE));
    // 3999 + 4001 makes 8000 ms, which takes in the pings due at 4000 and 8000.
    clock.advance(4001);
    EXPECT_EQ(sent(), hex(PING + PING));
    EXPECT_THAT(network.attempts, Contains(Pair("127.0.0.1", 843)));
}

TEST_F(WireInMemory, WritesZeroForANumberThatIsNoneAndCutsAnOverlongText) {
    // Lets the connection come up and discards its first ping, so that the next bytes are the
    // frame alone.
    sent();
    // The text is 65536 bytes, one more than a two-byte length can state. A cut at 65535 would
    // split the é, so it falls before it, at 65534. The fourth value is absent and goes out as an
    // array of count 0.
    sample->input = {0.5, std::string(65534, 'a') + "é", "not a number"};
    connection->send(*sample);
    const Bytes frame = sent();
    ByteSource source(frame);
    EXPECT_EQ(source.readInt(), std::ssize(frame));
    EXPECT_EQ(source.readInt(), 7);
    EXPECT_EQ(source.readInt(), 0);
    EXPECT_TRUE(source.readText() == std::string(65534, 'a'));
    EXPECT_EQ(source.readDouble(), 0);
    EXPECT_EQ(source.readInt(), 0);

    // Absent values are not all made up for: with the number alone, nothing is sent and the error
    // screen is shown.
    sample->input = {1};
    connection->send(*sample);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(errorsShown(), 1);
}

TEST_F(WireInMemory, ABadFrameFailsAlone) {
    // The lengths are true to the bytes, so the reader can find the next frame after each failure.
    // The first two each raise an error, the unknown type is skipped silently, and the fourth is
    // still heard: its bad byte becomes U+FFFD, its count of -1 an empty array, and its two spare
    // bytes are ignored.
    receive("0000000c 00000007 00000001"                                // shorter than its declaration
            "0000001a 00000007 00000001 0000 0000000000000000 7fffffff" // an array that cannot be there
            "0000000a 00000063 ffff"                                    // an undeclared type
            "0000001d 00000007 00000001 0001ff 0000000000000000 ffffffff 0102" + // not UTF-8; bytes to spare
            SAMPLE);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(HasSubstr("ends too early"), HasSubstr("cannot hold")));
    EXPECT_THAT(ear->heard, ElementsAre("[1,\uFFFD,0,[]]", SAMPLE_VALUES));
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(WireInMemory, AnImpossibleLengthIsAConnectionError) {
    int errors = 0;
    // 7 is less than the eight bytes of a header, ffffffff is -1 as a signed number, and 01000001
    // is one more than 2 to the 24th. Each brings the connection down, so every round has to
    // connect again, and the good frame behind the length is never heard.
    for (const std::string length : {"00000007", "ffffffff", "01000001"}) {
        connection->connect();
        clock.advance(0);
        receive(length + "00000007" + SAMPLE);
        EXPECT_EQ(errorsShown(), ++errors);
        EXPECT_FALSE(connection->isConnected());
    }
    EXPECT_THAT(ear->heard, IsEmpty());
}

TEST_F(WireInMemory, ReconnectingFromAListenerDropsTheUnfinishedFrame) {
    // The reconnect happens while six bytes of a second frame are waiting behind the first. Were
    // they kept, the new connection's first bytes would be taken for the rest of that frame. The
    // action is cleared afterwards, or the next frame would reconnect again.
    ear->then = [&] { connection->connect(); };
    receive(SAMPLE + "00000024 0000");
    ear->then = nullptr;
    receive(SAMPLE);
    EXPECT_THAT(ear->heard, ElementsAre(SAMPLE_VALUES, SAMPLE_VALUES));
    EXPECT_EQ(errorsShown(), 0);
}

TEST_F(WireInMemory, ASecurityErrorOnlyMarksTheConnectionAsDown) {
    // Unlike the plain close in the loopback test, this end does not bring up the error screen.
    network.peer().close(Connection::End::Forbidden);
    clock.advance(0);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(errorsShown(), 0);
}

} // namespace
} // namespace zoltary
