/*
 * Throws the dice in a real window and reads the outcome back from snapshots, by counting bright
 * pips in the left and right halves of the viewport. The clock is moved by hand, so the tests can
 * look at a throw before it lands, at rest and after it has faded. The COMPLETE event is counted
 * to tell a landing from a throw that was replaced or stopped.
 */
#include "ui/gpuUi/DicesRenderer.h"

#include "platform/display/BitmapData.h"
#include "platform/symbols/SymbolRegistry.h"
#include "platform/window/Window.h"
#include "ui/gpu/FrameLoopTest.h"

#include <fstream>

namespace zoltary {
namespace {

constexpr uint32_t GROUND = 0xFFEAEAEA;
using Pixel = std::pair<int, int>;

// The outermost pixels are left out: an area from 0 to 100 is searched from 1 to 98.
std::set<Pixel> pixelsWhere(const BitmapData& picture, const Rect& area, bool (*wanted)(uint32_t)) {
    std::set<Pixel> found;
    for (int y = static_cast<int>(area.y) + 1; y < area.bottom() - 1; ++y)
        for (int x = static_cast<int>(area.x) + 1; x < area.right() - 1; ++x)
            if (wanted(picture.pixelAt(x, y)))
                found.insert({x, y});
    return found;
}

// Removes a pixel and all that touch it, corners included. Erasing before the recursion is what
// ends it. `at` must stay a copy, because the caller passes an element of the very set it is
// erased from.
void eraseBlob(std::set<Pixel>& pixels, Pixel at) {
    if (pixels.erase(at))
        for (const int dx : {-1, 0, 1})
            for (const int dy : {-1, 0, 1})
                eraseBlob(pixels, {at.first + dx, at.second + dy});
}

/// Only the pips in full light, those on top, are a brighter cream than the ground.
int countPips(const BitmapData& picture, const Rect& area) {
    // The first test demands full opacity and a red of at least FA, the second a green of at least
    // EE. The ground, with EA in both, fails.
    auto cream = pixelsWhere(picture, area,
                             [](uint32_t argb) { return argb >= 0xFFFA0000 && (argb & 0xFF00) >= 0xEE00; });
    int pips = 0;
    // One pass removes one connected blob, so pips that touched would count as one.
    for (; !cream.empty(); ++pips)
        eraseBlob(cream, *cream.begin());
    return pips;
}

class DicesRendererTest : public FrameLoopTest {
protected:
    DicesRendererTest() : FrameLoopTest(Display::Screen) {
        std::ifstream file(ZOLTARY_RESOURCES "/pictures/textures/die.svg");
        SymbolRegistry::instance().addVector("die", {std::string(std::istreambuf_iterator<char>(file), {})});
        dice.cube1->material->texture = SymbolRegistry::instance().bitmap("die");
        dice.addEventListener(Event::COMPLETE, {this, [this] { ++landings; }});
    }

    std::pair<int, int> facesUp() {
        // Both halves are read from the same snapshot, so the two counts belong to one moment.
        const auto picture = window.snapshot();
        Rect half = dice.view.viewport;
        half.width /= 2;
        const int left = countPips(*picture, half);
        half.x += half.width;
        return {left, countPips(*picture, half)};
    }

    bool showsBareGround() {
        return pixelsWhere(*window.snapshot(), dice.view.viewport,
                           [](uint32_t argb) { return argb != GROUND; })
            .empty();
    }

    Window window;
    DicesRenderer& dice = DicesRenderer::isntance();
    int landings = 0;
};

TEST_F(DicesRendererTest, EachValueLandsFaceUp) {
    for (int value = 1; value <= 6; ++value) {
        // The pairs run from 1 and 6 to 6 and 1, so both dice show all six faces.
        dice.showAnimation(value, 7 - value);
        clock.advance(1700);
        EXPECT_EQ(facesUp(), std::pair(value, 7 - value));
    }

    // Values just outside the range wrap round: 0 lands as 6 and 7 as 1.
    dice.showAnimation(0, 7);
    clock.advance(1700);
    EXPECT_EQ(facesUp(), std::pair(6, 1));

    surface.loseContext();
    clock.advanceFrames(1);
    EXPECT_EQ(facesUp(), std::pair(6, 1));
}

TEST_F(DicesRendererTest, TheDiceLandOnceLieStillAndFadeToTheExactGround) {
    dice.showAnimation(1, 2);
    clock.advance(1000);
    // The second throw replaces the first, which would otherwise have landed by now. Timed from
    // the second, nothing has landed at 1500 ms and the landing has come by 1610.
    dice.showAnimation(3, 4);
    clock.advance(1500);
    EXPECT_EQ(landings, 0);
    clock.advance(110);
    EXPECT_EQ(landings, 1);

    const auto resting = surface.frame();
    // The same frame must still stand at 2460 ms, and by 3160 the dice must have faded without a
    // second COMPLETE.
    clock.advance(850);
    EXPECT_EQ(surface.frame(), resting);
    EXPECT_FALSE(showsBareGround());
    clock.advance(700);
    EXPECT_TRUE(showsBareGround());
    EXPECT_EQ(landings, 1);
}

TEST_F(DicesRendererTest, AStoppedThrowDrawsNothingAndNeverLands) {
    dice.showAnimation(5, 6);
    clock.advance(1000);
    dice.stop();
    clock.advanceFrames(1);
    EXPECT_TRUE(surface.frame()->pass.calls.empty());
    clock.advance(3000);
    EXPECT_EQ(landings, 0);
}

} // namespace
} // namespace zoltary
