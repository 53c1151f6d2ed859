/*
 * Checks which area two successive GPU passes differ in, and what becomes of a context that is
 * lost. A context is there only after the clock has moved, both on the first request and after a
 * loss, so the second test advances it before each use.
 */
#include "platform/gpu/GpuContext.h"

#include "platform/events/Errors.h"
#include "platform/gpu/GpuSurface.h"
#include "support/PlatformTest.h"

namespace zoltary {
namespace {

TEST(GpuPassTest, TheDifferenceCoversJustTheCallsThatChanged) {
    const Rect whole{0, 0, 100, 100};
    const DrawCall ground;
    const DrawCall left{.extent = Rect{0, 0, 10, 10}};
    const DrawCall right{.extent = Rect{50, 0, 10, 20}};
    // A change of the number ahead of the calls, or of a call without an extent such as ground,
    // gives the whole area. Swapping left and right gives the rectangle around both, 60 by 20.
    const struct {
        GpuPass before, after;
        Rect difference;
    } cases[] = {
        {{0, {ground, left}}, {0, {ground, left}}, {}},
        {{0, {ground, left}}, {1, {ground, left}}, whole},
        {{0, {ground, right}}, {0, {ground, left, right}}, *left.extent},
        {{0, {left, left}}, {0, {left}}, *left.extent},
        {{0, {ground, left, right}}, {0, {ground, right, left}}, {0, 0, 60, 20}},
        {{0, {ground, left}}, {0, {left}}, whole},
    };
    for (const auto& [before, after, difference] : cases)
        EXPECT_EQ(after.difference(before, whole), difference);
}

using GpuContextTest = PlatformTest;

TEST_F(GpuContextTest, ALostContextIsReplacedLaterAndItsResourcesAreOfNoUse) {
    GpuSurface& surface = GpuSurface::instance();
    surface.requestContext();
    EXPECT_FALSE(surface.context());
    clock.advance(0);
    const auto first = surface.context();
    const auto program = first->createProgram("", "");
    EXPECT_THROW(first->draw({.program = program, .streams = {{2, {0, 0, 1, 1}}}, .indices = {0, 1, 2}}),
                 Error);

    surface.loseContext();
    first->present();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(surface.frame());
    clock.advance(0);
    // The program was made by the first context, so its replacement must refuse it.
    EXPECT_THROW(surface.context()->draw({.program = program}), Error);
}

} // namespace
} // namespace zoltary
