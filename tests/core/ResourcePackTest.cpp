/*
 * Builds resource packs byte by byte, puts them into the test's folder as fs.fs and lets the
 * scanner from the client's own configuration read them. Reading goes in two stages, first the
 * entries and then the decoding of their contents, and progress counts half for each. The tests
 * cover a small pack, the shipped one, a very long one and damaged ones, for which an error line
 * must take the place of completion.
 */
#include "core/CoreTest.h"
#include "core/broadcasting/Bus.h"
#include "core/datavalue/CFGFile.h"
#include "core/fileSystem/IFS.h"
#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "platform/display/BitmapData.h"
#include "platform/symbols/SymbolRegistry.h"

namespace zoltary {
namespace {

using namespace testing;

// The size means two things: for kind 0 it is the number of children, for kind 1 the number of
// content bytes that follow. Tests also pass sizes that do not match, to make damaged packs.
std::string entry(int32_t kind, const std::string& name, int32_t size) {
    ByteSink sink;
    sink.writeInt(kind);
    for (const std::string& text : {name, "res/" + name + "/", name})
        sink.writeText(text);
    sink.writeInt(size);
    return toText(sink.bytes);
}

std::string file(const std::string& name, const std::string& content) {
    return entry(1, name, static_cast<int32_t>(content.size())) + content;
}

std::string packOf(int32_t children) {
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end: two bytes and seven letters make 9. The root entry follows, and its children are
    // appended by the caller.
    return std::string("\0\7VFSFILE", 9) + entry(0, "", children);
}

struct ResourcePack : CoreTest {
    // Boots first, because the scanner and the "vfs" scope come from the configuration. The long
    // advance lets the scan run to its end or its failure. Results add up when a test scans more
    // than once.
    void scan() {
        ASSERT_TRUE(boot("<import resource='client/config/vfssettings.xml'/>"));
        describe("vfs", "progress",
                 {this, [this](const ProgressBusEvent& event) { progress.push_back(event.loaded); }});
        describe("vfs", "complete", {this, [this] { completions.push_back(Clock::instance().now()); }});
        bean<VirtualDirectoryScaner>()->scan();
        clock.advance(600'000);
    }

    std::vector<double> progress;
    std::vector<double> completions;
};

TEST_F(ResourcePack, ScansTwoEntriesATickThenDecodesByExtension) {
    // Holds the root and the first file, which is as far as the first progress notice reaches.
    const std::string head = packOf(4) + file("a.txt", "a\r\nb\rc");
    const std::string pack =
        head + file("b.cfg", "key=value\r\n") + file("c.xml", "<root/>") + file("d.txt.bak", "anything");
    folder.write("fs.fs", pack);
    scan();

    // The first half is the share of bytes read. The second half moves in thirds, 4/6, 5/6 and 1,
    // because three of the four files are decoded: "d.txt.bak" goes by its last extension and
    // stays empty.
    EXPECT_THAT(progress, ElementsAre(DoubleEq(0.5 * head.size() / pack.size()), Lt(0.5), Lt(0.5), 0.5,
                                      DoubleEq(4.0 / 6), DoubleEq(5.0 / 6), 1));
    EXPECT_THAT(completions, ElementsAre(60));
    const IFS& vfs = *bean<IFS>();
    // The pair of carriage return and line feed becomes a line feed, while a lone carriage return
    // stays.
    EXPECT_EQ(vfs.text("res/a.txt"), "a\nb\rc");
    EXPECT_EQ(*vfs.textTable("res/b.cfg")->getText("key"), "value");
    EXPECT_EQ(std::get<Xml>(vfs.content("res/c.xml")).name, "root");
    EXPECT_TRUE(std::holds_alternative<EmptyContent>(vfs.content("res/d.txt.bak")));
    EXPECT_THAT([&] { vfs.picture("res/e.png"); }, ThrowsMessage<Error>(HasSubstr("res/e.png")));
}

TEST_F(ResourcePack, ThePackersOwnPackDecodesWhole) {
    std::filesystem::create_symlink(shippedFolder + "/fs.fs", folder.file("fs.fs"));
    scan();

    EXPECT_THAT(completions, SizeIs(1));
    // Progress must not fall back, not even between reading and decoding.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(bean<IFS>()->picture("res/textures/ui/frame.png")->density(), 2);
    EXPECT_TRUE(SymbolRegistry::instance().contains("click"));
}

TEST_F(ResourcePack, ALongRunOfTextsDoesNotDeepenTheStack) {
    // If each decoded text started the next from within its own call, the depth would grow with
    // this count.
    constexpr int COUNT = 20'000;
    std::string pack = packOf(COUNT);
    for (int i = 0; i < COUNT; ++i)
        pack += file(std::to_string(i) + ".txt", "x");
    folder.write("fs.fs", pack);
    scan();
    EXPECT_THAT(completions, SizeIs(1));
}

TEST_F(ResourcePack, DamageGivesOneLineNamingTheFileAndNeverCompletes) {
    const std::string good = file("a.txt", "text");
    // The first nine are faults of the pack's structure, from a wrong header to a size larger than
    // the data. The last three have a sound structure but one file that cannot be decoded, and the
    // good file after it must not lead to completion.
    const std::pair<std::string, const char*> damaged[] = {
        {"", "fs.fs: fs format is corupted"},
        {std::string("\0\7NOTPACK", 9), "fs.fs: fs format is corupted"},
        {packOf(0), "fs.fs: fs format is corupted (It holds no file)"},
        {packOf(2) + good, "fs.fs: fs format is corupted (The data ends too early)"},
        {packOf(1) + good + "x", "fs.fs: fs format is corupted (Bytes follow the last entry)"},
        {packOf(1) + entry(7, "a", 0), "unknown kind"},
        {packOf(-1), "negative size"},
        {packOf(1) + entry(1, "a.txt", -4), "negative size"},
        {packOf(1) + entry(1, "a.txt", INT32_MAX), "ends too early"},
        {packOf(2) + file("bad.png", "no picture") + good, "bad.png "},
        {packOf(2) + file("bad.xml", "<open>") + good, "bad.xml "},
        {packOf(2) + file("bad.assets", "ZAL1") + good, "bad.assets "},
    };
    // There is no fs.fs yet, so this scan covers a pack that cannot be loaded.
    scan();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(StartsWith("fs.fs cannot be loaded")));
    for (const auto& [pack, message] : damaged) {
        folder.write("fs.fs", pack);
        scan();
        EXPECT_THAT(takeUncaughtErrors(), ElementsAre(HasSubstr(message)));
    }
    // Covers all 13 scans, since completions is not emptied between them.
    EXPECT_THAT(completions, IsEmpty());
}

// A large picture is read when it is first drawn, so a damaged body shows only then; the line still names it.
TEST_F(ResourcePack, ALargePictureWithADamagedBodyIsNamedWhenFirstDrawn) {
    const auto picture = make<BitmapData>(600, 500);
    picture->fillRect(picture->rect(), 0xFFFF0000);
    std::vector<uint8_t> png = picture->encodePng();
    // Cutting off the second half leaves the start of the PNG, with the picture's size, intact, so
    // the scan still completes.
    png.resize(png.size() / 2);
    folder.write("fs.fs", packOf(1) + file("big.png", std::string(png.begin(), png.end())));
    scan();
    ASSERT_THAT(completions, SizeIs(1));

    // Capturing has to start before the first pixel is read, since that is when the line is
    // written. The pixel then reads 0 and not the opaque red it was filled with.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bean<IFS>()->picture("res/big.png")->pixelAt(300, 250), 0u);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("big.png: A picture cannot be shown"));
}

} // namespace
} // namespace zoltary
