/*
 * Drives tweens and timelines with a clock that the tests advance by hand, and checks where the
 * node ends up and which callbacks ran. The fixture's frame rate makes a frame 125 ms long, so the
 * expected values follow from whole frames, and its counter records the callbacks.
 */
#include "platform/StageTest.h"
#include "platform/time/Clock.h"
#include "platform/tween/Timeline.h"

namespace zoltary {
namespace {

class Tweens : public StageTest {
protected:
    Tweens() { Clock::instance().setFrameRate(8); }

    void count() { ++calls; }

    std::shared_ptr<Sprite> node = make<Sprite>();
    int calls = 0;
};

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : {Ease::Linear, Ease::QuadOut, Ease::StrongOut, Ease::BounceOut}) {
        EXPECT_EQ(eased(ease, 0), 0);
        EXPECT_DOUBLE_EQ(eased(ease, 1), 1);
        // Neighbouring samples lie 0.005 apart and may differ by 0.03 at most, so a break between
        // the pieces of a curve would show.
        for (int step = 0; step < 200; ++step)
            EXPECT_NEAR(eased(ease, step / 200.0), eased(ease, (step + 1) / 200.0), 0.03);
    }
}

TEST_F(Tweens, StartFromWhereTheNodeIsAfterTheDelay) {
    Tween::to(
        node, 1,
        {.x = 110, .delay = 0.5, .onStart = {this, [this] { calls += 10; }}, .onComplete = {this, [this] {
                                                                                                count();
                                                                                            }}});
    clock.advance(400);
    // The start value is taken when the delay ends, so the tween runs from 10. At 1000 ms it is
    // half through, where a quadratic ease out gives 0.75: 10 + 100 * 0.75 = 85.
    node->setX(10);
    EXPECT_EQ(calls, 0);
    clock.advance(600);
    EXPECT_DOUBLE_EQ(node->x(), 85);
    clock.advance(500);
    EXPECT_EQ(node->x(), 110);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(Tween::isTweening(*node));
}

TEST_F(Tweens, CountFramesWhateverTheRate) {
    // Duration and delay are in frames: after four, (4 - 2.25) / 4 of 40 is 17.5, whatever the
    // rate was meanwhile.
    Tween::to(node, 4, {.y = 40, .delay = 2.25, .ease = Ease::Linear, .useFrames = true});
    clock.advanceFrames(2);
    Clock::instance().setFrameRate(100);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(node->y(), 17.5);
}

TEST_F(Tweens, ANewerOneTakesOverOnlyItsProperties) {
    Tween::to(node, 1, {.alpha = 0, .onComplete = {this, [this] { node->setVisible(false); }}});
    Tween::to(node, 1, {.x = 50, .scale = 2, .onComplete = {this, [this] { count(); }}});
    clock.advance(900);
    // This takes alpha from the first tween, whose onComplete must then not hide the node, and
    // scale from the second, which still brings x to 50 and completes.
    Tween::to(node, 0.05, {.scale = 3, .alpha = 1});
    clock.advance(1000);
    EXPECT_TRUE(node->visible());
    EXPECT_EQ(node->matrix(), (Matrix{3, 0, 0, 3, 50, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, EndWhenCancelledOrWithTheirOwner) {
    auto owner = make<Object>();
    Tween::number(*owner, 1, 0, 1, [this](double) { count(); });
    Tween::to(node, 1, {.x = 1, .delay = 0.5, .onComplete = {this, [this] { count(); }}});
    clock.advanceFrames(1);
    owner.reset();
    Tween::cancel(node);
    clock.advance(2000);
    EXPECT_EQ(calls, 1);

    Sprite& floating = *node->addChild(make<Sprite>());
    // The first tween removes the sprite from its parent while the second still has most of its
    // second to run. The reference must not be used after that.
    Tween::to(floating, 0.1, {.x = 1, .onComplete = {&floating, &Sprite::removeFromParent}});
    Tween::to(floating, 1, {.y = 1});
    clock.advance(2000);
    EXPECT_EQ(node->numChildren(), 0);
}

TEST_F(Tweens, AChainKeepsItsTimeBetweenFrames) {
    std::function<void()> walk = [&] {
        if (calls++ < 5)
            Tween::to(node, 0.3, {.x = calls, .onComplete = {this, [&] { walk(); }}});
    };
    // Five tweens of 0.3 s end at exactly 1.5 s, and the sixth call only counts. If each waited
    // for the next frame to start, it would take 5 * 375 ms.
    walk();
    clock.advance(1500);
    EXPECT_EQ(calls, 6);
}

TEST_F(Tweens, ATimelinePlaysStepsShorterThanAFrameAndRestarts) {
    Timeline timeline;
    for (int step = 1; step <= 10; ++step)
        timeline.to(*node, 0.05, {.x = step, .ease = Ease::Linear});
    timeline.onComplete({this, [this] { count(); }});
    clock.advance(1000);
    // Nothing plays before the first restart, or the idle second would have counted a completion.
    // Then 375 ms cover 7.5 steps of 50 ms, several in each frame.
    timeline.restart();
    clock.advance(375);
    EXPECT_NEAR(node->x(), 7.5, 1e-6);
    timeline.restart();
    clock.advance(375);
    EXPECT_EQ(calls, 0);
    clock.advance(125);
    EXPECT_EQ(calls, 1);

    timeline.restart();
    timeline.stop();
    clock.advance(1000);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace zoltary
