/*
 * Checks the byte format of frames and how the server cuts a stream into them. A frame that cannot
 * be read closes its own connection, with the reason in the log, and leaves the other clients
 * signed in.
 */
#include "standin/Rig.h"

using namespace standin;
using namespace std::string_literals;
using namespace testing;

TEST(Wire, WritesBigEndianFieldsBehindTheHeader) {
    // The length 0x20 counts the whole frame: 8 bytes of header, 4 for -2, 8 for 1.5, 2 + 2 for
    // the text and 4 + 4 for the list. The text's own length counts bytes, and é has two.
    EXPECT_EQ(Frame(Packet::Chat, -2, 1.5, "é", Integers{7}).bytes(), "\0\0\0\x20\0\0\0\x0A"
                                                                      "\xFF\xFF\xFF\xFE"
                                                                      "\x3F\xF8\0\0\0\0\0\0"
                                                                      "\0\x02\xC3\xA9"
                                                                      "\0\0\0\x01\0\0\0\x07"s);
}

TEST(Wire, CutsFramesHoweverTheBytesArrive) {
    Rig rig;
    Client& client = rig.connect();
    for (char byte : Frame(Packet::Ping).bytes() + Frame(Packet::GuestLogin, "ann", "secret").bytes())
        rig.server.receive(client.connection, {&byte, 1}, rig.now);
    EXPECT_NE(client.id, NOBODY);

    const std::string request = Frame(Packet::GamesRequest).bytes();
    // Two whole frames and half a header: the last 4 bytes have to wait, so two answers come.
    rig.server.receive(client.connection, request + request + request.substr(0, 4), rig.now);
    EXPECT_THAT(client.take(Packet::Games), SizeIs(2));
}

TEST(Wire, AMalformedFrameClosesOnlyItsConnection) {
    // A length below the 8 of the header, or a huge one, is refused from the header alone. List
    // counts are checked too: INT32_MAX promises more than the frame holds, and -1 is no length.
    const std::pair<std::string, std::string> cases[] = {
        {"\0\0\0\x04\0\0\0\0"s, "impossible length 4"},
        {"\x7F\0\0\0\0\0\0\0"s, "impossible length"},
        {Frame(Packet{777}).bytes(), "type 777"},
        {Frame(Packet::TakeSeat, 0).bytes(), "type 21 ends before"},
        {Frame(Packet::LeaveSeat, 0).bytes(), "4 bytes after"},
        {Frame(Packet::Exchange, 0, 0, 0, INT32_MAX).bytes(), "ends before"},
        {Frame(Packet::Exchange, 0, 0, 0, -1, 0).bytes(), "negative length"},
    };
    Rig rig;
    const Client& bystander = rig.logIn("bob");
    for (const auto& [bytes, reason] : cases) {
        const Client& client = rig.logIn("ann");
        rig.server.receive(client.connection, bytes, rig.now);
        EXPECT_TRUE(client.isClosed) << reason;
        EXPECT_THAT(rig.log.back(), HasSubstr(reason));
        EXPECT_THAT(rig.server.signedIn(), ElementsAre(bystander.id));
    }
}

TEST(Wire, KeepsAndPrintsErrorReportsEvenBeforeALogin) {
    Rig rig;
    // The control character is printed as a space, which makes two with the one after it.
    rig.send(rig.connect(), Packet::ErrorReport, 1009, "TypeError", "no\x1B such", "at x", "arm", "m", "os",
             "1");
    ASSERT_THAT(rig.server.errorReports(), SizeIs(1));
    EXPECT_EQ(rig.server.errorReports()[0].stackTrace, "at x");
    EXPECT_THAT(rig.log, ElementsAre(AllOf(HasSubstr("1009"), HasSubstr("TypeError: no  such"))));
}
