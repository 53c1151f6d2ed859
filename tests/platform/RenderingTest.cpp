/*
 * Compares what the stage and its bitmaps show with exact pixels, expected damage or a second
 * painting of the same scene. The Rendering tests change nodes on the shared stage and look at
 * snapshots or at the damage that a render returns. The Pictures tests draw, encode, decode and
 * clone bitmaps, and load a library of vector frames. Pixels are written as alpha, red, green and
 * blue, while shapes take their color without alpha.
 */
#include "platform/StageTest.h"
#include "platform/display/Bitmap.h"
#include "platform/display/render/StageOutput.h"
#include "platform/events/Errors.h"
#include "platform/symbols/SymbolRegistry.h"
#include "platform/text/TextField.h"

#include <random>

namespace zoltary {
namespace {

using Rendering = StageTest;
using Pictures = StageTest;

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// Only the left half of the view box is filled, x from -5 to 0, so that a mirrored frame can be
// told from a plain one.
std::string square(const std::string& color) {
    return R"(<svg viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="5" height="10" fill=")" + color +
           R"("/></svg>)";
}

// Compares byte by byte, so the result is the largest step in a single channel; as whole pixels,
// one step of alpha would outweigh all the colors. Both pictures need the same pixel size, because
// the loop takes its length from the first alone.
int largestDifference(const BitmapData& one, const BitmapData& other) {
    const auto ours = std::as_bytes(one.pixels());
    const auto theirs = std::as_bytes(other.pixels());
    const auto* a = reinterpret_cast<const uint8_t*>(ours.data());
    const auto* b = reinterpret_cast<const uint8_t*>(theirs.data());
    int largest = 0;
    for (size_t i = 0, size = ours.size(); i < size; ++i) {
        if (a[i] != b[i])
            largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

TEST_F(Rendering, RepaintsOnlyWhatHasChanged) {
    const auto token = stage.addChild(box({10, 10, 20, 20}));
    const auto label = stage.addChild(make<TextField>("1.500", TextFormat()));
    const auto hidden = stage.addChild(make<Sprite>());
    hidden->setVisible(false);
    int wakeUps = 0;
    StageOutput::setOnChange([&] { ++wakeUps; });
    StageOutput::render();

    // Setting the position or the text that a node already has must not count as a change.
    token->setPosition(10, 10);
    label->setText("1.500");
    EXPECT_EQ(wakeUps, 0);
    // Painting the same square again and adding to a hidden node wake the output once between
    // them, yet no pixel differs, so no damage is left.
    token->graphics().clear().fillRect({0, 0, 20, 20}, 0xFF0000);
    hidden->addChild(box({0, 0, 50, 50}));
    EXPECT_EQ(wakeUps, 1);
    EXPECT_FALSE(StageOutput::hasDamage());

    token->setPosition(150, 100);
    // A snapshot in between must not use up the damage that the next render reports.
    stage.snapshot();
    const auto damage = StageOutput::render().damage;
    ASSERT_EQ(damage.size(), 2);
    // The old and the new place are reported apart. Two boxes of 20 leave a margin of less than 20
    // in all, while one rectangle around both would be about 160 wide.
    EXPECT_LT(damage[0].width() + damage[1].width(), 60);
    EXPECT_FALSE(StageOutput::hasDamage());
    // The callback refers to a local variable, which is gone when the test returns.
    StageOutput::setOnChange(nullptr);
}

TEST_F(Rendering, AfterAnyChangesLooksAsIfPaintedAnew) {
    stage.resize({120, 90}, 1.25);
    // The fixed seed repeats the same sequence in the next run, so a failing round can be studied.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    std::vector<std::shared_ptr<Sprite>> nodes;
    for (int i = 0; i < 8; ++i)
        nodes.push_back(stage.addChild(box({i * 9.3, i * 5.1, 21, 17}, random() & 0xFFFFFF)));
    const auto picture = make<BitmapData>(12, 12);
    nodes[0]->addChild(make<Bitmap>(picture));
    const auto label = nodes[1]->addChild(make<TextField>("Şile", TextFormat()));

    // The arguments reach the edge cases too: a node is hidden once in four times, and its alpha
    // is 0, 0.5, 1 or 1.5. Removed nodes stay in the list and can come back through a later
    // change.
    const std::function<void(Sprite&)> changes[] = {
        [&](Sprite& node) { node.setPosition(pick(400) / 10.0, pick(300) / 10.0); },
        [&](Sprite& node) { node.setScale(0.5 + pick(3) * 0.4); },
        [&](Sprite& node) { node.setRotation(pick(2) * 90); },
        [&](Sprite& node) { node.setVisible(pick(4)); },
        [&](Sprite& node) { node.setAlpha(pick(4) / 2.0); },
        [&](Sprite& node) { node.setCacheAsBitmap(pick(2)); },
        [&](Sprite& node) { node.setFilters(pick(2) ? Filters{DropShadowFilter()} : Filters()); },
        [&](Sprite& node) {
            node.setClip(pick(2) ? std::optional(Rect{2, 2, 25, 19}) : std::nullopt);
        },
        [&](Sprite& node) {
            node.graphics().clear().fillRect({0, 0, 5.0 + pick(30), 15}, 0x00FF00, {1});
        },
        [&](Sprite& node) { node.removeFromParent(); },
        [&](Sprite& node) { stage.addChildAt(share(node), pick(4)); },
        [&](Sprite& node) { stage.addChild(share(node)); },
        [&](Sprite& node) {
            // Putting a node below its own descendant would close the tree into a ring, so such a
            // pick changes nothing.
            if (const auto& child = nodes[pick(8)]; !child->contains(node))
                node.addChild(child);
        },
        [&](Sprite& node) { make<BitmapData>(20, 20)->draw(node); },
        [&](Sprite&) { picture->fillRect(picture->rect(), random()); },
        [&](Sprite&) { label->setText(std::to_string(pick(5000))); },
    };
    for (int round = 0; round < 120; ++round) {
        for (int frame = 0; frame < 4; ++frame) {
            // The loop counts down to zero inclusive, so a frame gets one to three changes before
            // it is rendered.
            for (int count = pick(3); count >= 0; --count)
                changes[pick(std::size(changes))](*nodes[pick(8)]);
            StageOutput::render();
        }
        const auto mended = stage.snapshot();
        // Another ratio drops every raster that was kept.
        stage.resize({120, 90}, 1);
        // Without a render at the other ratio, the second picture might still rest on rasters from
        // the rounds before.
        StageOutput::render();
        stage.resize({120, 90}, 1.25);
        ASSERT_LE(largestDifference(*mended, *stage.snapshot()), 2) << "round " << round;
    }
}

TEST_F(Rendering, EdgesFallOnDevicePixelsAtEveryRatio) {
    const auto picture = make<BitmapData>(10, 10, 1);
    picture->fillRect(picture->rect(), RED);
    const auto root = stage.addChild(make<Sprite>());
    // The scale of about 0.947 puts the edges between pixels: x 30.3 becomes 28.7, or 35.9 device
    // pixels at ratio 1.25.
    root->setScale(720.0 / 760);
    root->addChild(make<Bitmap>(picture))->setPosition(30.3, 30.6);
    root->addChild(make<Bitmap>(picture))->setMatrix(Matrix().rotated(90).translated(70.4, 10.2));
    root->addChild(box({3.3, 3.3, 10.1, 10.1}))->graphics().strokeRect({20, 50, 9, 9}, {1, 0xFF0000});
    for (const double ratio : {1.0, 1.25, 2.0}) {
        stage.resize({80, 80}, ratio);
        const auto shot = stage.snapshot();
        EXPECT_EQ(shot->pixelWidth(), 80 * ratio);
        // An edge that is not moved to a device pixel would be blended and add a third color to
        // the set. The set is sorted, so 0 comes first.
        EXPECT_THAT(std::set(shot->pixels().begin(), shot->pixels().end()), testing::ElementsAre(0, RED))
            << ratio;
    }
}

TEST_F(Rendering, FiltersAndTintsChangeThePixels) {
    const auto node = stage.addChild(box({50, 50, 20, 20}));
    // The box begins at x 50 and the glow reaches one pixel beyond it: 49 is fully blue, 48 is
    // empty.
    node->setFilters({GlowFilter{.color = 0x0000FF, .blurX = 2, .strength = 5}});
    EXPECT_EQ(pixelAt(50, 60), RED);
    EXPECT_EQ(pixelAt(49, 60), BLUE);
    EXPECT_EQ(pixelAt(48, 60), 0);
    // At 90 degrees the shadow falls straight down by 6, so it reaches y 76, while the box itself
    // ends at 70.
    node->setFilters({DropShadowFilter{.distance = 6, .angle = 90, .color = 0x0000FF, .blurX = 0}});
    EXPECT_EQ(pixelAt(60, 75), BLUE);
    // At the center, a window 40 wide covers the 20 filled pixels, which gives half of 255.
    // Nothing is spread vertically, so the row above the box stays empty.
    node->setFilters({BlurFilter{40, 0}});
    EXPECT_NEAR(pixelAt(60, 60) >> 24, 128, 1);
    EXPECT_EQ(pixelAt(60, 49), 0);
    node->setFilters({ColorMatrixFilter::grey()});
    // The filter comes first and turns red into 0x55, or 85, in all three channels. The multiplier
    // then raises red alone to 340, which is held at 255.
    node->setColorTransform({.redMultiplier = 4});
    EXPECT_EQ(pixelAt(60, 60), 0xFFFF5555);
}

TEST_F(Rendering, FillsWithGradientsAndPatterns) {
    const auto tile = make<BitmapData>(4, 4);
    tile->fillRect({0, 0, 2, 4}, BLUE);
    // Beyond its first and last stop the gradient keeps their plain colors. The pattern repeats
    // from the origin of the shape, not from the rectangle's left edge at 21: 41 is column 1 of a
    // tile, which is blue, and 42 is column 2, which is empty.
    stage.graphics()
        .fillRect({0, 0, 10, 100}, Fill::linear({0, 0}, {0, 100}, {{0.1, 0xFF0000}, {0.9, 0x0000FF}}))
        .fillRect({21, 0, 40, 4}, Fill::pattern(tile));
    EXPECT_EQ(pixelAt(5, 5), RED);
    EXPECT_EQ(pixelAt(5, 95), BLUE);
    EXPECT_EQ(pixelAt(41, 1), BLUE);
    EXPECT_EQ(pixelAt(42, 1), 0);
}

TEST_F(Pictures, AreDrawnOnTrimmedAndKeepTheirDensityInAFile) {
    const auto picture = make<BitmapData>(40, 30);
    EXPECT_TRUE(picture->colorBounds().isEmpty());
    // The box's own position is left out and only the matrix counts: 4 by 3 is doubled and moved
    // to 10, 5.
    picture->draw(*box({500, 500, 4, 3}), Matrix().scaled(2, 2).translated(10, 5));
    const auto copy = BitmapData::decode(picture->encodePng());
    EXPECT_EQ(copy->rect(), picture->rect());
    EXPECT_EQ(copy->colorBounds(), (Rect{10, 5, 8, 6}));

    const auto untouched = copy->clone();
    // Empty pixels are copied as well. Column 15 now holds column 1, which was empty, and column
    // 25 holds column 11, which was red.
    copy->copyPixels(*copy, {0, 0, 14, 30}, {14, 0});
    EXPECT_EQ(copy->pixelAt(15, 6), 0);
    EXPECT_EQ(copy->pixelAt(25, 6), RED);
    EXPECT_EQ(untouched->pixelAt(15, 6), RED);
}

TEST_F(Pictures, FromAFileLookTheSameAndCloneApartSmallOrLarge) {
    // The large one holds its file until its pixels are asked for.
    for (const Size size : {Size{40, 30}, Size{600, 500}}) {
        SCOPED_TRACE(size.width);
        const auto original = make<BitmapData>(size.width, size.height);
        original->draw(*box({500, 500, 4, 3}), Matrix().scaled(2, 2).translated(10, 5));
        const auto decoded = BitmapData::decode(original->encodePng());
        // The clone is taken before the fill below, which must not show in it.
        const auto twin = decoded->clone();
        EXPECT_EQ(decoded->rect(), original->rect());
        EXPECT_EQ(decoded->density(), original->density());
        EXPECT_EQ(decoded->pixelWidth(), original->pixelWidth());

        decoded->fillRect({10, 5, 2, 2}, BLUE);
        EXPECT_EQ(decoded->pixelAt(10, 5), BLUE);
        EXPECT_EQ(decoded->pixelAt(15, 8), RED);
        EXPECT_EQ(largestDifference(*twin, *original), 0);
        EXPECT_EQ(decoded->encodePng(), BitmapData::decode(decoded->encodePng())->encodePng());
    }
}

TEST_F(Pictures, LargeWithADamagedBodyShowNothingAtTheirSize) {
    const auto original = make<BitmapData>(600, 500);
    original->fillRect(original->rect(), RED);
    auto cut = original->encodePng();
    // The half that is left still begins with the PNG header, which gives the size, so decoding
    // succeeds. The damage matters only when the pixels are read, and then none are shown.
    cut.resize(cut.size() / 2);
    const auto decoded = BitmapData::decode(cut);
    EXPECT_EQ(decoded->rect(), original->rect());
    EXPECT_EQ(decoded->pixelAt(300, 250), 0);
    EXPECT_TRUE(decoded->colorBounds().isEmpty());
}

TEST_F(Pictures, RefuseWhatIsDamagedForeignOrTooLarge) {
    auto cut = make<BitmapData>(40, 30)->encodePng();
    cut.resize(40);
    const std::string svg = square("red");
    // In turn: a file cut short, an empty one, an SVG where a PNG is expected, and a whole PNG
    // that is too wide.
    for (const auto& file : {cut, {}, {svg.begin(), svg.end()}, make<BitmapData>(4097, 1, 1)->encodePng()})
        EXPECT_THROW(BitmapData::decode(file), Error);
}

TEST_F(Pictures, OfALibraryAreSymbolsWithFramesThatStaySharp) {
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes; as a plain literal the text would end at the first. Each
    // frame follows its length, whose last byte alone is filled in, so a frame must stay below 256
    // bytes.
    std::string text = "ZAL1\0\0\0\1\0\4fire\1\0\0\0\2"s;
    for (const std::string& frame : {square("red"), square("blue")})
        text += "\0\0\0"s + static_cast<char>(frame.size()) + frame;
    const std::vector<uint8_t> file(text.begin(), text.end());
    // A file that lacks its last byte must be refused before any of its symbols is registered.
    EXPECT_THROW(AssetLibrary::load(std::span(file).first(file.size() - 1)), Error);
    EXPECT_THROW(SymbolRegistry::instance().create("fire"), Error);
    EXPECT_EQ(AssetLibrary::load(file)->createRoot()->bounds(), (Rect{-5, -5, 10, 10}));

    const auto fire = stage.addChild(SymbolRegistry::instance().create("fire"));
    fire->setPosition(60, 60);
    // The frame is 10 wide, so this scales it by 10, and the filled half covers x 10 to 60.
    fire->setSize(100, 100);
    EXPECT_EQ(pixelAt(59, 60), RED);
    EXPECT_EQ(pixelAt(60, 60), 0);
    // A frame number beyond the end stops at the last frame. The negative scale then mirrors the
    // filled half to the right of x 60.
    fire->gotoAndStop(9);
    fire->setScaleX(-10);
    EXPECT_EQ(fire->currentFrame(), 2);
    EXPECT_EQ(pixelAt(60, 60), BLUE);
}

} // namespace
} // namespace zoltary
