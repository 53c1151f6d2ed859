/*
 * Checks the display tree and the way pointer input finds its node. Nodes are placed on the
 * fixture's stage, watch() notes the named events as "name:event", and takeSeen() hands over what
 * has been noted since the last call, so the tests can compare exact sequences. Pointer tests
 * drive the stage directly with downs, moves and ups. The order of children matters throughout,
 * since a later child lies above an earlier one.
 */
#include "platform/StageTest.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Errors.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DisplayTree = StageTest;
using Pointer = StageTest;

TEST_F(DisplayTree, MeasuresThroughTransformsAndClips) {
    const auto tile = stage.addChild(box({0, 0, 57, 99}));
    // A quarter turn about the centre (28.5, 49.5) swaps the sides. The left edge moves to 28.5 -
    // 49.5 = -21 and the top to 49.5 - 28.5 = 21, while the old origin ends up at the top right,
    // at (78, 21).
    tile->setMatrix(tile->matrix().translated(-28.5, -49.5).rotated(90).translated(28.5, 49.5));
    EXPECT_EQ(tile->bounds(), (Rect{-21, 21, 99, 57}));
    EXPECT_EQ(tile->localToGlobal({0, 0}), (Point{78, 21}));
    EXPECT_EQ(tile->globalToLocal({78, 21}), Point());
    // Width is measured after the turn, where it runs along the tile's own y axis. Doubling 99 to
    // 198 therefore changes scaleY.
    tile->setWidth(198);
    EXPECT_EQ(tile->scaleY(), 2);

    const auto list = make<Sprite>();
    // An empty sprite adds nothing to the bounds, however far out it lies, whereas the hidden box
    // counts in full.
    list->addChild(make<Sprite>())->setX(-500);
    list->addChild(box({10, 10, 20, 300}))->setVisible(false);
    list->setScale(2);
    EXPECT_EQ(list->bounds(), (Rect{20, 20, 40, 600}));
    // The clip is in the list's own units: it leaves the box from y = 10 to 50, and 40 at scale 2
    // is 80.
    list->setClip(Rect{0, 0, 100, 50});
    EXPECT_EQ(list->height(), 80);
    // 0.0 / 0 is not a number, and such a position is not taken over.
    list->setX(0.0 / list->x());
    EXPECT_EQ(list->x(), 0);
}

TEST_F(DisplayTree, AnnouncesJoiningAndLeavingButNotRestacking) {
    const auto window = make<Sprite>();
    const auto button = window->addChild(make<Sprite>());
    watch(*window, "window", {DisplayNode::ADDED_TO_STAGE, DisplayNode::REMOVED_FROM_STAGE});
    watch(*button, "button", {DisplayNode::ADDED_TO_STAGE, DisplayNode::REMOVED_FROM_STAGE});
    stage.addChild(window);
    stage.addChild(make<Sprite>());
    // Adding a child again moves it to the top without its leaving the stage, so no event is sent.
    stage.addChild(window);
    EXPECT_EQ(stage.childIndex(*window), 1);
    EXPECT_THAT(takeSeen(), ElementsAre("window:addedToStage", "button:addedToStage"));
    // The window already holds the button, so this would close a ring.
    EXPECT_THROW(button->addChild(window), Error);

    stage.setFocus(button.get());
    // Removes the window again while its removal is being announced. Each node must still hear of
    // it once, and the other sprite must stay.
    window->addEventListener(DisplayNode::REMOVED_FROM_STAGE, {this, [&] { window->removeFromParent(); }});
    window->removeFromParent();
    EXPECT_THAT(takeSeen(), ElementsAre("window:removedFromStage", "button:removedFromStage"));
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_FALSE(button->stage() || stage.focus());
}

TEST_F(Pointer, GoesToTheTopmostNodeThatTakesIt) {
    const auto panel = stage.addChild(box({0, 0, 100, 100}));
    const auto tile = panel->addChild(box({10, 10, 30, 30}));
    const auto token = panel->addChild(box({20, 20, 100, 30}));
    panel->addChild(make<Bitmap>(make<BitmapData>(20, 20)))->setY(110);
    EXPECT_EQ(&stage.nodeAt({25, 25}), token.get());
    // The point lies on the bitmap, which takes no input itself, so its parent gets it.
    EXPECT_EQ(&stage.nodeAt({5, 115}), panel.get());

    token->setTouchable(false);
    EXPECT_EQ(&stage.nodeAt({25, 25}), tile.get());
    // Only the token covers this point. It no longer takes input, but its area still counts for
    // the panel until the clip cuts it off.
    EXPECT_EQ(&stage.nodeAt({110, 25}), panel.get());
    panel->setClip(Rect{0, 0, 100, 100});
    EXPECT_EQ(&stage.nodeAt({110, 25}), &stage);
    panel->setMouseChildren(false);
    EXPECT_EQ(&stage.nodeAt({25, 25}), panel.get());

    panel->setVisible(false);
    // The circle is hit by its shape and not by its box: (2, 2) is about 25 from the centre,
    // beyond the radius of 20. A fill of {0, 0} still takes the pointer.
    stage.addChild(make<Sprite>())->graphics().fillCircle({20, 20}, 20, {0, 0});
    EXPECT_EQ(&stage.nodeAt({2, 2}), &stage);
    EXPECT_NE(&stage.nodeAt({20, 20}), &stage);
}

TEST_F(Pointer, BubblesFromAButtonThatDestroysItsWindowAndSurvivesAThrow) {
    Sprite& window = *stage.addChild(make<Sprite>());
    Sprite& button = *window.addChild(box({10, 10, 20, 20}));
    // Only the tree keeps the window alive, so the link shows whether removal destroyed it.
    const Link<Sprite> link(&window);
    button.addEventListener(PointerEvent::MOUSE_DOWN, {&button, [&](const PointerEvent& event) {
                                                           EXPECT_EQ(event.localX, 5);
                                                           window.removeFromParent();
                                                       }});
    watch(stage, "stage", {PointerEvent::MOUSE_DOWN});
    // The stage must still hear the press after the button and its window are gone, and an error
    // from a listener must reach the handler for uncaught errors instead of the caller of tap().
    stage.addEventListener(PointerEvent::MOUSE_UP, {this, [] { throw Error("late"); }});
    tap({15, 15});
    EXPECT_FALSE(link);
    EXPECT_THAT(takeSeen(), ElementsAre("stage:mouseDown"));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("late"));
}

TEST_F(Pointer, AMouseHoversAndReleasesOutside) {
    const auto picker = stage.addChild(make<Sprite>());
    const auto cell = picker->addChild(box({0, 0, 20, 20}));
    picker->addChild(box({20, 0, 20, 20}));
    watch(*cell, "cell",
          {PointerEvent::MOUSE_OVER, PointerEvent::MOUSE_OUT, PointerEvent::RELEASE_OUTSIDE,
           PointerEvent::CLICK, PointerEvent::TOUCH_BEGIN});
    watch(*picker, "picker", {PointerEvent::ROLL_OUT, PointerEvent::MOUSE_WHEEL});
    tap({5, 5});
    stage.pointerDown({5, 5});
    // The release lands on the neighbour, so the cell gets no second click but mouseOut and then
    // releaseOutside. The picker holds both boxes and is not left until the pointer goes away
    // altogether.
    stage.pointerUp({25, 5});
    stage.wheel({25, 5}, 3);
    stage.pointerLeave();
    EXPECT_THAT(takeSeen(), ElementsAre("cell:mouseOver", "cell:click", "cell:mouseOut",
                                        "cell:releaseOutside", "picker:mouseWheel", "picker:rollOut"));
}

TEST_F(Pointer, AFingerIsOverANodeOnlyWhileItIsDown) {
    Device::instance().platform = Device::Platform::Android;
    watch(*stage.addChild(box({0, 0, 20, 20})), "icon",
          {PointerEvent::TOUCH_OVER, PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_MOVE,
           PointerEvent::MOUSE_MOVE, PointerEvent::TOUCH_END, PointerEvent::TOUCH_OUT,
           PointerEvent::ROLL_OUT});
    // Without a finger down, a move reaches nobody.
    stage.pointerMove({5, 5});
    EXPECT_THAT(takeSeen(), IsEmpty());
    stage.pointerDown({5, 5});
    stage.pointerMove({6, 5});
    stage.pointerUp({6, 5});
    EXPECT_THAT(takeSeen(), ElementsAre("icon:touchOver", "icon:touchBegin", "icon:touchMove",
                                        "icon:mouseMove", "icon:touchEnd", "icon:touchOut"));
    // Lifting the finger gave touchOut but no rollOut; that one waits until the next touch lands
    // elsewhere.
    tap({100, 100});
    EXPECT_THAT(takeSeen(), ElementsAre("icon:rollOut"));
}

} // namespace
} // namespace zoltary
