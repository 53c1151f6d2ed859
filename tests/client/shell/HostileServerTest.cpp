/*
 * Floods the client with random and malformed frames and checks that it goes on drawing, answering
 * and reaching the lobby. Declarations reads the packet formats from the client's own
 * configuration, Barrage turns them into frames from a seed, and Writer lays down the bytes. The
 * barrage runs once in each of three scenes; afterwards a frame of impossible length must end the
 * session. Faults in decoding are expected and passed over, while any other uncaught error fails
 * the test. Two more tests cover a lost connection and a huge list of players.
 */
#include "client/support/GameFixture.h"
#include "core/broadcasting/Bus.h"
#include "gameui/lobbyscene/gamesPreview/GameInfoControll.h"
#include "platform/data/Xml.h"
#include "tenura/config/Texts.h"
#include "ui/user/PlayerAvatarView.h"

#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>

namespace zoltary {
namespace {

using namespace testing;

// A server that sends every declared packet with values, lengths and order that no sound server would send.

/// One field as the packet files declare it.
struct Field {
    // Point and Vector are two and three reals. A List writes a count before its values, whereas a
    // Sequence writes its parts one after another with nothing in front.
    enum class Kind { Int, Real, Text, Point, Vector, List, Sequence };
    Kind kind;
    /// The record of a list, the fields of a sequence.
    std::vector<Field> parts;
};

struct Declaration {
    std::string bean;
    int32_t type;
    /// Absent for a header-only packet.
    std::optional<Field> body;
};

/// Every packet that the files under client/config/net declare, with the fields that the server sends.
class Declarations {
public:
    // Works in two passes, because a bean may refer to one in a file that has not been read yet.
    // The map sorts the beans by id, so the order of the packets, and with it what a seed picks,
    // does not hang on the order in which the folder is listed.
    explicit Declarations(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".xml")
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string document{std::istreambuf_iterator<char>(file), {}};
            for (const Xml& bean : Xml::parse(document).children) {
                if (bean.name == "bean" && bean.hasAttribute("id"))
                    beans_.emplace(bean.attribute("id"), bean);
            }
        }
        for (const auto& [id, bean] : beans_) {
            if (!bean.attribute("class").ends_with(".BytePacket"))
                continue;
            // The type stays -1 when the bean names none, and the body stays absent when there is
            // no streamOperator.
            Declaration packet{.bean = id, .type = -1, .body = std::nullopt};
            for (const Xml& property : bean.children) {
                if (property.attribute("name") == "type")
                    packet.type = std::stoi(property.attribute("value"));
                if (property.attribute("name") == "streamOperator")
                    packet.body = field(property.attribute("ref"), 0);
            }
            packets.push_back(std::move(packet));
        }
    }

    std::vector<Declaration> packets;

private:
    Field field(const std::string& id, int depth) const {
        // A reference to an id that no file declares throws here.
        const Xml& bean = beans_.at(id);
        const std::string type = bean.attribute("class");
        // The class name counts from its last dot on, so "a.b.IntOperator" becomes "IntOperator".
        const std::string kind = type.substr(type.rfind('.') + 1);
        static const std::map<std::string, Field::Kind> ELEMENTS = {
            {"IntOperator", Field::Kind::Int},
            {"DoubleOperator", Field::Kind::Real},
            {"UTFStringOperator", Field::Kind::Text},
            {"PointOperator", Field::Kind::Point},
            {"Vector3DOperator", Field::Kind::Vector}};
        if (const auto element = ELEMENTS.find(kind); element != ELEMENTS.end())
            return {element->second, {}};
        // An operator that refers back to itself would recurse without end; this turns it into an
        // error that names the operator.
        if (depth > 8)
            throw Error("The operator " + id + " nests too deeply");
        // Whatever is neither an element nor an ArrayOperator is taken for a sequence of its
        // serializers, in the order of the document.
        Field composed{kind == "ArrayOperator" ? Field::Kind::List : Field::Kind::Sequence, {}};
        for (const Xml& child : bean.children) {
            if (child.name == "lookup-method" && child.attribute("name") == "addSerializer")
                composed.parts.push_back(field(child.attribute("ref"), depth + 1));
        }
        return composed;
    }

    std::map<std::string, Xml> beans_;
};

/// Big-endian, as on the wire.
struct Writer {
    void integer(int32_t value) { number(static_cast<uint32_t>(value), 4); }
    void real(double value) { number(std::bit_cast<uint64_t>(value), 8); }
    void text(std::string_view value) {
        // The length has 16 bits and counts bytes, not characters, so a text may hold at most
        // 65,535 bytes. The longest that Barrage makes has 65,534.
        number(value.size(), 2);
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    void number(uint64_t value, int width) {
        // Starts with the highest byte: 258 in a width of 4 goes out as 0, 0, 1, 2.
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    }

    Bytes bytes;
};

/// Makes the frames, from one seed.
class Barrage {
public:
    // Keeps a reference to the packets, so the Declarations must outlive the Barrage. The users
    // must not be empty, since integer() draws from them.
    Barrage(const Declarations& declarations, uint32_t seed, std::vector<int32_t> users)
        : packets_(declarations.packets), users_(std::move(users)), random_(seed) {}

    /// Says which of the declared types to pass over this time.
    std::function<bool(int32_t type)> avoid = [](int32_t) { return false; };

    /// One frame, whole.
    Bytes frame() {
        Writer body;
        int32_t type;
        if (chance(20)) {
            // Types that the client does not read.
            type = pick<int32_t>({-1, INT32_MIN, 3, 7, 99, 999, 65536, static_cast<int32_t>(random_())});
            noise(body, below(40));
        } else {
            // Draws again until avoid lets a type through, so it must not refuse them all. In the
            // game, type 25 passes about one time in twenty.
            const Declaration* packet;
            do
                packet = &packets_[below(packets_.size())];
            while (avoid(packet->type));
            type = packet->type;
            if (packet->body)
                write(*packet->body, body, 0);
            // A refused login ends the session by design, so every login answer accepts.
            if (type == LOGIN_ANSWER && body.bytes.size() >= 8)
                std::fill(body.bytes.begin() + 4, body.bytes.begin() + 8, 0);
            else if (chance(3))
                damage(body);
        }
        // The length covers itself, the type and the body, so an empty body gives 8. It is worked
        // out after the damage and is thus true to the bytes that follow, which lets the client
        // find the start of the next frame however bad this one is.
        Writer frame;
        frame.integer(static_cast<int32_t>(8 + body.bytes.size()));
        frame.integer(type);
        frame.bytes.insert(frame.bytes.end(), body.bytes.begin(), body.bytes.end());
        return frame.bytes;
    }

    /// Cuts the bytes of whole frames into pieces of any size, as the network might.
    std::vector<Bytes> pieces(const Bytes& bytes) {
        std::vector<Bytes> cut;
        for (size_t at = 0; at < bytes.size();) {
            // Half the time the whole rest goes out at once, otherwise 1 to 24 bytes. A cut may
            // therefore fall inside the length of a frame, and one piece may hold the end of one
            // frame and the start of the next. At least one byte is taken, so the loop ends.
            const size_t size = chance(2) ? bytes.size() - at : std::min(bytes.size() - at, 1 + below(24));
            cut.emplace_back(bytes.begin() + at, bytes.begin() + at + size);
            at += size;
        }
        return cut;
    }

    // The bound must not be 0. The remainder is taken by hand because the standard fixes the
    // output of mt19937, but leaves the results of its distributions to the library.
    size_t below(size_t bound) { return random_() % bound; }
    bool chance(size_t oneIn) { return below(oneIn) == 0; }

private:
    static constexpr int32_t LOGIN_ANSWER = 1;

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    void write(const Field& field, Writer& out, int depth) {
        switch (field.kind) {
        case Field::Kind::Int:
            return out.integer(integer());
        case Field::Kind::Real:
            return out.real(real());
        case Field::Kind::Text:
            return out.text(text());
        case Field::Kind::Point:
        case Field::Kind::Vector:
            for (int axis = field.kind == Field::Kind::Point ? 2 : 3; axis > 0; --axis)
                out.real(real());
            return;
        case Field::Kind::Sequence:
            for (const Field& part : field.parts)
                write(part, out, depth + 1);
            return;
        case Field::Kind::List:
            return list(field, out, depth);
        }
    }

    /// The count is of values, so a list may end in half a record, or claim more than follows.
    void list(const Field& field, Writer& out, int depth) {
        // A list that declares no field still counts as one value per record, as below(0) would
        // divide by zero.
        const size_t record = std::max<size_t>(field.parts.size(), 1);
        // With three fields per record, a draw of 2 gives 6 values; one time in four up to two
        // more follow, and 8 values leave the third record unfinished.
        size_t values = below(6) * record + (chance(4) ? below(record) : 0);
        // Only a packet whose whole body is a list gets this many records. Lists further in start
        // at depth 1 or more, so long lists cannot multiply one another.
        if (chance(300) && depth == 0)
            values = 2000 * record;
        int32_t count = static_cast<int32_t>(values);
        switch (below(8)) {
        case 0:
            // A negative count, with nothing after it.
            count = pick<int32_t>({-1, -1000, INT32_MIN});
            values = 0;
            break;
        case 1:
            // A huge count with at most three values behind it, which tempts a reader to reserve
            // memory before it has seen the data.
            count = pick<int32_t>({INT32_MAX, 0x40000000, 1'000'000, 65536});
            values = std::min<size_t>(values, 3);
            break;
        case 2:
            // Claims 1 to 20 values more than are written.
            count += 1 + static_cast<int32_t>(below(20));
            break;
        default:
            break;
        }
        out.integer(count);
        for (size_t value = 0; value < values && !field.parts.empty(); ++value)
            write(field.parts[value % field.parts.size()], out, depth + 1);
    }

    int32_t integer() {
        // Three draws in ten give a value at an edge, three a user the client may know, one any
        // number at all, and the last three a small number from 0 to 44. Known ids and small
        // numbers matter because random ones would mostly be turned away before they reach deeper
        // code.
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
            return pick<int32_t>({INT32_MIN,
                                  INT32_MIN + 1,
                                  -100000,
                                  -2,
                                  -1,
                                  0,
                                  1,
                                  2,
                                  3,
                                  4,
                                  5,
                                  6,
                                  7,
                                  12,
                                  13,
                                  14,
                                  15,
                                  39,
                                  40,
                                  41,
                                  99,
                                  100,
                                  1000,
                                  65535,
                                  65536,
                                  1 << 24,
                                  INT32_MAX - 1,
                                  INT32_MAX});
        case 3:
        case 4:
        case 5:
            return users_[below(users_.size())];
        case 6:
            return static_cast<int32_t>(random_());
        default:
            return static_cast<int32_t>(below(45));
        }
    }

    double real() {
        const double now = Clock::instance().wallTime();
        // Besides the infinities and NAN, 4.9e-324 is the smallest positive double and 9.3e18 is
        // too large for an int64_t. Others lie at or around the client's own time, so that
        // deadlines fall just before or after it.
        return pick<double>({0.0, -0.0, 0.5, -1.0, 1e300, -1e300, INFINITY, -INFINITY, NAN, 4.9e-324,
                             9.007e15, 9.3e18, now, now + 5000, now - 1e9, 1.8e12});
    }

    std::string text() {
        // A text of 1,000 to 65,534 bytes; a lone \xe9 repeated is also not valid UTF-8.
        if (chance(500))
            return std::string(1000 + below(64'535), chance(2) ? 'W' : '\xe9');
        if (chance(10)) {
            std::string bytes(below(30), ' ');
            for (char& byte : bytes)
                byte = static_cast<char>(random_());
            return bytes;
        }
        // The escapes include a sequence cut short, an overlong form, a surrogate and a code point
        // above U+10FFFF, all of which UTF-8 forbids. The one with a zero byte needs its length
        // given, or it would end at the zero. Others look like markup, format placeholders, line
        // breaks or a path.
        return pick<std::string>({"",
                                  "NULL",
                                  "x",
                                  "\xff\xfe\xfd",
                                  "a\xc3",
                                  "\xc0\xaf",
                                  "\xed\xa0\x80",
                                  "\xf4\x90\x80\x80",
                                  std::string("a\0b", 3),
                                  "<b>bold</b><img src='x'>",
                                  "{0} {1} %s %n",
                                  "\r\n\t",
                                  "\u202eevil",
                                  "\U0001F600\U0001F3B2",
                                  ":) :( :D ;)",
                                  "../../x",
                                  "tr_TR",
                                  "xx",
                                  "de_DE",
                                  "www.x.y/p.jpg"});
    }

    /// Cut short, overlong, changed in places, or nothing like its declaration.
    void damage(Writer& body) {
        Bytes& bytes = body.bytes;
        switch (below(4)) {
        case 0:
            // Keeps fewer bytes than there were, so something is always missing unless the body
            // was empty.
            bytes.resize(bytes.empty() ? 0 : below(bytes.size()));
            break;
        case 1:
            // Adds 1 to 64 bytes after the declared end or, one time in 3,000, between 1 and 2
            // MiB.
            noise(body, chance(3000) ? (1 << 20) + below(1 << 20) : 1 + below(64));
            break;
        case 2:
            for (size_t changes = 1 + below(4); changes > 0 && !bytes.empty(); --changes)
                bytes[below(bytes.size())] = static_cast<uint8_t>(random_());
            break;
        default:
            bytes.clear();
            noise(body, below(64));
        }
    }

    void noise(Writer& body, size_t count) {
        while (count-- > 0)
            body.bytes.push_back(static_cast<uint8_t>(random_()));
    }

    const std::vector<Declaration>& packets_;
    std::vector<int32_t> users_;
    std::mt19937 random_;
};

/// What a frame that does not fit its declaration gives; anything else is a fault of the client.
bool isDecodingFault(const std::string& error) {
    // The faults are known by how their messages begin, so a new wording in the client has to be
    // followed here, or the barrage will count them as failures.
    return error.starts_with("The data ends too early") || error.starts_with("The frame cannot hold") ||
           error.starts_with("The array declares no field");
}

/// In KiB.
long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is a high-water mark that does not fall when memory is freed, so the difference between
    // two calls is the growth of the peak.
    return usage.ru_maxrss;
}

// The parameters of one run. The id names the scene to reach and also ends the name of the test.
struct Scene {
    std::string id;
    uint32_t seed;
    /// A hundred thousand in all.
    int frames;
    /// The frame that ends the session, too short or too long.
    int32_t impossibleLength;
};

// GoogleTest finds this through the namespace of Scene and prints the id instead of the raw bytes.
void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.id;
}

// The base for tests with and without a parameter. Those declared with TEST_F have no Scene and
// must not call GetParam().
class HostileServer : public GameFixture, public WithParamInterface<Scene> {
protected:
    void reach(const std::string& id) {
        if (id == "autorisationScene")
            reachLogin();
        else if (id == "lobbyScene")
            reachLobby();
        else
            startGame();
        ASSERT_EQ(scene(), id);
    }

    std::vector<int32_t> users() {
        // The first two are there in any scene, so the list is never empty. Call this after
        // reach(), as the player's own id and the others at the table are added by scene.
        std::vector<int32_t> ids = {0, -1};
        if (scene() != "autorisationScene")
            ids.push_back(me());
        if (scene() == "gameScene") {
            for (const auto& player : game().players())
                ids.push_back(player.id);
        }
        return ids;
    }

    /// Frames drawn while that much time passes.
    int framesIn(double milliseconds) {
        int frames = 0;
        const Object counter;
        Clock::instance().addEventListener(Clock::EXIT_FRAME, {&counter, [&] { ++frames; }});
        clock.advance(milliseconds);
        return frames;
    }

    void vanish() {
        backEnd.network.peer().close();
        settle();
    }
};

TEST_P(HostileServer, ABarrageOfBadFramesLeavesTheClientWorking) {
    reach(GetParam().id);
    const Declarations declarations(application.applicationFile("client/config/net"));
    // Guards against a folder that was found but hardly read, since a barrage of a few packets
    // would pass without proving much.
    ASSERT_THAT(declarations.packets, SizeIs(Gt(60)));
    uint32_t seed = GetParam().seed;
    // The failure messages name the seed, and setting it here runs the same one again without a
    // rebuild. It then applies to all three scenes.
    if (const char* chosen = std::getenv("ZOLTARY_SEED"))
        seed = static_cast<uint32_t>(std::stoul(chosen));
    Barrage barrage(declarations, seed, users());
    // Only the login leaves the login screen, and only a refused one ends the session.
    if (GetParam().id == "autorisationScene")
        barrage.avoid = [](int32_t type) { return type == 1; };
    // The game is closed now and then, so that the barrage mostly hits a game.
    if (GetParam().id == "gameScene")
        barrage.avoid = [&barrage](int32_t type) { return type == 25 && !barrage.chance(20); };
    // System lines and cards name their texts, and these name none.
    setDebugWatcher(nullptr);

    const long memoryBefore = peakMemory();
    const auto started = std::chrono::steady_clock::now();
    std::map<std::string, int> faults;
    std::map<std::string, int> scenes;
    for (int sent = 0, batch = 0; sent < GetParam().frames; ++batch) {
        Bytes bytes;
        // A batch has 1 to 30 frames, and sent is counted by frame, so the total is met exactly
        // whatever the sizes of the batches.
        for (size_t count = 1 + barrage.below(30); count > 0 && sent < GetParam().frames; --count, ++sent) {
            const Bytes frame = barrage.frame();
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        // The server answers the client only when the clock moves, so no answer falls inside a frame.
        for (const Bytes& piece : barrage.pieces(bytes))
            backEnd.network.peer().send(piece);
        // The product is 0 in more than a quarter of the batches and at most 3 * 59 = 177 ms, so
        // some batches follow one another with no time between them.
        clock.advance(static_cast<double>(barrage.below(4) * barrage.below(60)));
        for (const std::string& error : takeUncaughtErrors()) {
            if (!isDecodingFault(error))
                ++faults[error];
        }
        // Stops at once, because everything sent after a lost session would go unread and the test
        // would pass for nothing.
        ASSERT_NE(scene(), "connectionErrorScene") << "seed " << seed << ", batch " << batch;
        ++scenes[scene()];
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long grown = (peakMemory() - memoryBefore) / 1024;
    std::printf("%d frames in %.1f s; the peak memory grew by %ld MiB; batches by scene:", GetParam().frames,
                seconds, grown);
    for (const auto& [id, batches] : scenes)
        std::printf(" %s %d", id.c_str(), batches);
    std::printf("\n");

    EXPECT_THAT(faults, IsEmpty()) << "seed " << seed;
    // The sanitizers' quarantine alone holds some hundred.
    EXPECT_LT(grown, 768);
    EXPECT_GT(framesIn(1000), 3);
    // Throws away the pings gathered during the barrage, so the check below sees only those of the
    // next four seconds.
    backEnd.takeRequests<>(standin::Packet::Ping);
    clock.advance(4000);
    EXPECT_THAT(backEnd.takeRequests<>(standin::Packet::Ping), Not(IsEmpty())) << "the keep-alive";
    screenshot("after-bad-frames-" + GetParam().id);
    // Still being on the login screen is not enough; a guest must be able to get from there to the
    // lobby.
    if (GetParam().id == "autorisationScene") {
        tap(findSymbol("guestbutton_" + Texts::instance().currentLang()));
        runUntil([this] { return scene() == "lobbyScene"; });
    }
    EXPECT_THAT(scene(), AnyOf("autorisationScene", "lobbyScene", "gameScene"));

    Writer impossible;
    // The lengths are 7, which is less than the 8 bytes of length and type, one byte more than 16
    // MiB, and -1. No body follows, so the client has to judge by the length alone.
    impossible.integer(GetParam().impossibleLength);
    impossible.integer(10);
    backEnd.network.peer().send(impossible.bytes);
    settle();
    EXPECT_EQ(scene(), "connectionErrorScene");
    // The client reported every frame that it could not read, and answered notices that made no sense.
    backEnd.complaints.clear();
}

TEST_P(HostileServer, TheServerVanishingEndsInTheConnectionError) {
    reach(GetParam().id);
    vanish();
    EXPECT_EQ(scene(), "connectionErrorScene");
    EXPECT_TRUE(showsText("Malesef bağlanamadın."));
    // Neither time nor a request for another scene may lead away from the error once the
    // connection is gone.
    clock.advance(10'000);
    broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
    EXPECT_EQ(scene(), "connectionErrorScene");
}

TEST_F(HostileServer, AGameOfThousandsOfPlayersInTheListOfGamesShowsFiveAtOnce) {
    reachLobby();
    broadcast("game", "showCurrentGamesWindow");
    settle();
    constexpr int PLAYERS = 2000;
    Writer frame;
    // 8 bytes for length and type, 4 for the count of 2, 8 for the two values it counts, 4 for the
    // count of players and 4 for each id: 8,024 in all.
    frame.integer(8 + 4 + 8 + 4 + 4 * PLAYERS);
    frame.integer(163);
    frame.integer(2);
    frame.integer(77);
    frame.integer(PLAYERS);
    frame.integer(PLAYERS);
    for (int player = 0; player < PLAYERS; ++player)
        frame.integer(1000 + player);
    // Measures real time, not the time of the test's clock, because the work itself must be short.
    const auto started = std::chrono::steady_clock::now();
    backEnd.network.peer().send(frame.bytes);
    settle();
    // Each picture used to be made and laid out, which took the client away for seconds.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2);
    EXPECT_THAT(findAll<PlayerAvatarView>(findShown<GameInfoControll>()), SizeIs(5));
}

// In the lobby, this seed once sent a list of games that stalled the client.
INSTANTIATE_TEST_SUITE_P(InEachScene, HostileServer,
                         Values(Scene{"autorisationScene", 11, 34'000, 7},
                                Scene{"lobbyScene", 41, 33'000, (16 << 20) + 1},
                                Scene{"gameScene", 13, 33'000, -1}),
                         [](const auto& scene) { return scene.param.id; });

} // namespace
} // namespace zoltary
