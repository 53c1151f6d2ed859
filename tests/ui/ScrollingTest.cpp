/*
 * Drives a slider, a scroll bar and a scroll container with simulated pointer, wheel and update
 * calls, and compares positions worked out by hand. Positions run from 0 to 1 and are turned into
 * units by the length of the track or by the hidden part of the content. Dragging is partly
 * applied in update, so the tests call it between moving the pointer and reading the result.
 */
#include "ui/UiTest.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/controls/Slider.h"

namespace zoltary {
namespace {

using namespace testing;

/// 100 units long, from (100, 100).
struct Sliding : UiTest {
    Sliding() { watch(slider, {Slider::UPDATE, Event::CHANGE}); }

    const std::shared_ptr<Slider> slider =
        show(make<Slider>(Style::of({"fullBackground=@res/textures/ui/slider/fullBg.png",
                                     "emptyBackground=@res/textures/ui/slider/emptyBg.png"}),
                          0.5, 1, 100));
};

TEST_F(Sliding, JumpsToAPressBesideTheKnobAndReportsEveryRelease) {
    // The area is wider than the track of 100 by the 8 units of the knob.
    EXPECT_EQ(slider->area(), (Rect{0, 0, 108, 17}));
    stage.pointerDown({120, 108});
    // The pointer's distance from the left end counts: (120 - 100) / 100.
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.2);
    EXPECT_THAT(takeLog(), ElementsAre("update", "change"));
    stage.pointerUp({120, 108});
    // A release far away from the slider is reported as a change too.
    tap(Point{600, 600});
    EXPECT_THAT(takeLog(), ElementsAre("change", "change"));

    // 105 units along a track of 100 is held at 1.
    tap(Point{205, 108});
    EXPECT_EQ(slider->getPosition(), 1);
    takeLog();
    // The wheel moves by 0.1 a notch. The first notch cannot go beyond 1 but still reports an
    // update.
    stage.wheel({150, 108}, 1);
    stage.wheel({150, 108}, -1);
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.9);
    EXPECT_THAT(takeLog(), ElementsAre("update", "update"));
}

TEST_F(Sliding, AHeldKnobRestsUntilTheFingerMovesAndEndsWhereItLifts) {
    stage.pointerDown({153, 108});
    update(2);
    // A press on the knob alone must not shift it to 0.53, where the pointer is.
    EXPECT_EQ(slider->getPosition(), 0.5);
    stage.pointerMove({170, 108});
    update(2);
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.7);
    stage.pointerMove({180, 108});
    // No update runs between the last move and the release, so the release itself has to take over
    // the final place.
    stage.pointerUp({180, 108});
    EXPECT_DOUBLE_EQ(slider->getPosition(), 0.8);
    EXPECT_THAT(log, ElementsAre("update", "update", "change"));
}

/// A window of 200 by 200 at (100, 100).
struct Scrolling : UiTest {
    Scrolling() { container->setContent(content); }

    void growTo(double height) {
        content->setSize(190, height);
        update(2);
    }

    const std::shared_ptr<UIComponent> content = make<UIComponent>();
    const std::shared_ptr<ScrollContainer> container = show(ScrollContainer::withStandardBar(200, 200));
    // Refers into the container, which therefore has to be declared, and so built, before it.
    ScrollBar& bar = *container->scrollBar;
};

TEST_F(Scrolling, TheBarsThumbIsSizedByThePageAndFollowsTheFinger) {
    const auto lone = show(make<ScrollBar>(bar.style(), 200, 0, 200), {500, 100});
    std::vector<double> deltas;
    lone->addEventListener(ScrollEvent::SCROLL,
                           {this, [&](const ScrollEvent& event) { deltas.push_back(event.delta); }});
    stage.pointerDown({503, 250});
    stage.pointerMove({503, 280});
    update();
    stage.pointerUp({503, 280});
    EXPECT_EQ(lone->position(), 0);

    // The thumb is to the bar as the window is to the page: 200 * 200 / 1000 = 40. A page of
    // 100000 would give 0.4, so a minimum of 10 applies, and an empty page fills the bar.
    for (const auto& [page, thumb] : {std::pair{0, 200}, {100'000, 10}, {1000, 40}}) {
        lone->setPageSize(page);
        EXPECT_EQ(lone->thumbBounds().height, thumb);
    }
    deltas.clear();
    stage.pointerDown({503, 200});
    stage.pointerMove({700, 240});
    update(2);
    stage.pointerUp({700, 240});
    update();
    // The thumb is centred on the finger and can travel 200 - 40 = 160, so the press at 100 gives
    // (100 - 20) / 160 = 0.5 and the move to 140 gives 0.75. Movement downwards is reported as
    // negative, and leaving the bar sideways does not matter.
    EXPECT_THAT(deltas, ElementsAre(-0.5, -0.25, 0));
}

TEST_F(Scrolling, ShortContentStaysPutAndGrowingContentStaysAtTheBottom) {
    for (const double height : {0, 150}) {
        growTo(height);
        stage.pointerDown({150, 250});
        stage.pointerMove({150, 150});
        stage.pointerUp({150, 150});
        update(2);
        EXPECT_EQ(content->y(), 0);
        EXPECT_FALSE(bar.visible());
    }
    bar.setPosition(1);
    growTo(500);
    // The bottom of 500 units in a window of 200 is at 200 - 500 = -300.
    EXPECT_EQ(content->y(), -300);
    EXPECT_TRUE(bar.visible());
    bar.setPosition(0.5);
    update(100);
    bar.setPosition(0.5);
    growTo(700);
    // The fraction is kept and not the offset: half of the hidden 700 - 200 = 500 units.
    EXPECT_EQ(content->y(), -250);
    bar.setPosition(0);
    update();
    EXPECT_EQ(content->y(), 0);
}

TEST_F(Scrolling, ADragFlingsAndALaterTapDoesNot) {
    growTo(1200);
    stage.pointerDown({150, 250});
    stage.pointerMove({150, 200});
    // The content moves 100 units for 50 of the finger, which is 0.1 of the hidden 1000.
    EXPECT_DOUBLE_EQ(content->y(), -100);
    stage.pointerUp({150, 200});
    update(100);
    EXPECT_NEAR(bar.position(), 0.1 + 10 * 50.0 / 1200, 0.011);

    const double rest = content->y();
    // A tap has no movement of its own and must not start the earlier fling again.
    tap(Point{150, 200});
    update(10);
    EXPECT_EQ(content->y(), rest);
}

TEST_F(Scrolling, TheWheelAndPressesCountOnlyInsideTheWindow) {
    content->graphics().fillRect({0, 0, 190, 1200}, 0);
    growTo(1200);
    stage.wheel({150, 150}, -1);
    // This point lies over the content's full height but below the window, which ends at 300, so
    // the notch is ignored.
    stage.wheel({150, 400}, -1);
    EXPECT_DOUBLE_EQ(content->y(), -50);
    EXPECT_EQ(&stage.nodeAt({150, 150}), content.get());
    EXPECT_EQ(&stage.nodeAt({150, 400}), &stage);
}

} // namespace

} // namespace zoltary
