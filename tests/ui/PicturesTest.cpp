/*
 * Checks stretched bitmaps, trimmed vector images and rotation by their pixels and bounds, then
 * runs the frame animations update by update. The tests register small drawings under symbol
 * names, and the classes under test look them up by those names. An animation moves only when
 * update is called, so the number of calls decides which frame is seen and when a node leaves the
 * stage.
 */
#include "platform/symbols/SymbolRegistry.h"
#include "ui/UiTest.h"
#include "ui/display/DimensionalMath.h"
#include "ui/display/GeomUtils.h"
#include "ui/display/ScaleBitmap.h"
#include "ui/display/VectorImage.h"
#include "ui/effects/FieldAnimController.h"
#include "ui/effects/FireworksAnimation.h"
#include "ui/effects/SpriteAnimator.h"

namespace zoltary {
namespace {

using namespace testing;
using Pictures = PlatformTest;
using Animations = UiTest;

std::string drawing(const std::string& shapes) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>" + shapes + "</svg>";
}

TEST_F(Pictures, ANineSliceKeepsItsRimAndItsDensity) {
    constexpr uint32_t RIM = 0xFFFF0000;
    constexpr uint32_t MIDDLE = 0xFF0000FF;
    // Three by three units at four pixels to the unit.
    const auto source = make<BitmapData>(3, 3, 4);
    source->fillRect(source->rect(), RIM);
    source->fillRect({1, 1, 1, 1}, MIDDLE);
    const auto picture = make<ScaleBitmap>(source, false, Rect{1, 1, 1, 1});

    picture->setSize(6, 200);
    const auto drawn = picture->bitmapData();
    // The density is kept: 6 units times 4 pixels.
    EXPECT_EQ(drawn->pixelWidth(), 24);
    // The points at 0.9 and 1.1 lie on either side of the rim, which stays one unit thick. Plain
    // stretching from 3 to 6 would have made it two wide.
    for (const Point rim : {Point{0.9, 100}, {5.1, 100}, {3, 0.9}, {3, 199.1}})
        EXPECT_EQ(drawn->pixelAt(rim.x, rim.y), RIM);
    for (const Point middle : {Point{1.1, 1.1}, {4.9, 198.9}})
        EXPECT_EQ(drawn->pixelAt(middle.x, middle.y), MIDDLE);

    picture->setWidth(6);
    // The grid would reach 1 + 3 = 4 on a picture 3 wide. Neither this failure nor setting the
    // same width again may redraw the picture.
    EXPECT_THAT([&] { picture->setScale9Grid(Rect{1, 1, 3, 1}); }, ThrowsMessage<Error>(HasSubstr("#001")));
    EXPECT_EQ(picture->bitmapData(), drawn);

    picture->setScale9Grid({});
    EXPECT_THAT(picture->bounds(), FieldsAre(0, 0, DoubleEq(6), DoubleEq(200)));
    picture->setScale9Grid(Rect{2, 2, 1, 1});
    picture->setSize(0, 0);
    // The size cannot fall below the fixed rims. This grid leaves 2 units before the middle and
    // none after it, hence 2 by 2.
    EXPECT_EQ(picture->bounds(), (Rect{0, 0, 2, 2}));
}

TEST_F(Pictures, AVectorImageIsTrimmedToItsInk) {
    SymbolRegistry::instance().addVector("patch", {drawing("<rect x='10' y='20' width='8' height='4'/>")});
    SymbolRegistry::instance().addVector("blank", {drawing("")});

    const auto image = make<VectorImage>("patch");
    // The ink of 8 by 4 gets a margin of one pixel on each side. At draw scale 2 a pixel is half a
    // unit, so the bounds shrink to 9 by 5.
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 10, 6}));
    EXPECT_EQ(image->bitmapData()->colorBounds(), (Rect{1, 1, 8, 4}));
    image->setDrawScale(2);
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 9, 5}));
    EXPECT_EQ(make<VectorImage>("blank")->bounds(), (Rect{0, 0, 2, 2}));
}

TEST_F(Pictures, TurnClockwiseAboutAPoint) {
    const auto tile = make<Sprite>();
    tile->graphics().fillRect({0, 0, 20, 10}, 0);
    GeomUtils::rotateAround(*tile, DimensionalMath::radiansToDegrees(DimensionalMath::angle({0, 0}, {0, 1})),
                            10, 5);
    // A quarter turn about the tile's centre (10, 5) swaps its sides, and its origin moves from
    // the top left to the top right corner.
    EXPECT_EQ(tile->bounds(), (Rect{5, -5, 10, 20}));
    EXPECT_EQ(tile->position(), (Point{15, -5}));
}

TEST_F(Animations, AnAnimatorPlaysForwardAndBackwardThenHides) {
    SymbolRegistry::instance().addVector("three", {drawing(""), drawing(""), drawing("")});
    const auto animator = show(make<SpriteAnimator>(createSymbol("three")));
    watch(animator, {Event::COMPLETE});
    animator->show(2);
    for (int step = 0; step < 7; ++step) {
        update();
        log.push_back(std::to_string(animator->animation->currentFrame()));
    }
    // The last frame is shown twice at the turn, and completion is reported in the sixth update,
    // before its frame is noted.
    EXPECT_THAT(takeLog(), ElementsAre("1", "2", "3", "3", "2", "complete", "1", "1"));
    EXPECT_FALSE(animator->animation->visible());

    // With a count of 0 it never completes, however many updates follow.
    animator->show(0);
    update(50);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Animations, TheFieldBorderFillsItsBoxAndLeavesAfterItsLoops) {
    const auto upright = make<FieldAnimController>(false);
    // Holding a link leaves ownership with the stage, so the animation can vanish when it removes
    // itself.
    const Link<FieldAnimController> turned = show(make<FieldAnimController>(true, 2));
    EXPECT_THAT(turned->anim->bounds(),
                FieldsAre(0, DoubleNear(0, 1e-9), DoubleEq(upright->height()), DoubleEq(upright->width())));
    EXPECT_EQ(turned->width(), turned->anim->width());

    // Two loops take twice the frame count less one. With 10 frames it would still be there after
    // 18 updates and be gone after the 19th.
    update(2 * (turned->anim->totalFrames() - 1));
    EXPECT_TRUE(turned);
    update();
    EXPECT_FALSE(turned);
}

TEST_F(Animations, FireworksEndTheirBurstsAndNeverShowMoreThanTen) {
    const auto fireworks = show(make<FireworksAnimation>());
    int ended = 0;
    fireworks->addEventListener(DisplayNode::REMOVED, {this, [&] { ++ended; }});
    update(1000);
    EXPECT_THAT(ended, AllOf(Gt(25), Lt(80)));

    // Bursts of 2000 frames outlast the 1000 updates, so they pile up until the limit holds them
    // at ten.
    for (const char* name : {"fire1", "fire2", "fire3"})
        SymbolRegistry::instance().addVector(name, std::vector(2000, drawing("")));
    update(1000);
    EXPECT_EQ(fireworks->numChildren(), 10);
}

} // namespace

} // namespace zoltary
