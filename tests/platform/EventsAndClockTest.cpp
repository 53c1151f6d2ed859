#include "platform/events/Errors.h"
#include "platform/events/Link.h"
#include "platform/time/ManualClock.h"
#include "platform/time/Timer.h"

#include <gmock/gmock.h>

namespace zoltary {
namespace {

using testing::ElementsAre;

struct Recorder : Object {
    void first() { calls += "1"; }
    void second(const Event&) { calls += "2"; }
    std::string calls;
};

TEST(EventSource, RunsByPriorityThenOrderAndSubscribesAHandlerOnce) {
    EventSource source;
    Recorder recorder;
    source.addEventListener("ring", {&recorder, &Recorder::first});
    source.addEventListener("ring", {&recorder, [&] { recorder.calls += "L"; }});
    source.addEventListener("ring", {&recorder, &Recorder::second}, 5);
    source.addEventListener("ring", {&recorder, &Recorder::first}, 9);
    source.dispatchEvent("ring");
    source.removeEventListener("ring", {&recorder, &Recorder::first});
    source.dispatchEvent("ring");
    EXPECT_EQ(recorder.calls, "21L2L");
}

TEST(EventSource, DeliversToTheListenersAsTheyStoodUnlessTheirOwnerIsGone) {
    auto source = make<EventSource>();
    auto doomed = make<Recorder>();
    Recorder recorder;
    source->addEventListener("ring", {&recorder, [&] {
                                          source->removeEventListener("ring", {&recorder, &Recorder::first});
                                          source->addEventListener("ring", {&recorder, &Recorder::second});
                                          doomed.reset();
                                          source.reset();
                                      }});
    source->addEventListener("ring", {doomed.get(), [&] { recorder.calls += "doomed"; }});
    source->addEventListener("ring", {&recorder, &Recorder::first});
    source->dispatchEvent("ring");
    EXPECT_EQ(recorder.calls, "1");
}

TEST(Link, TurnsAbsentWithItsTargetAndThrowsWhenFollowed) {
    auto target = make<Recorder>();
    const Link<Recorder> link = target;
    EXPECT_EQ(link.get(), target.get());
    target.reset();
    EXPECT_FALSE(link);
    EXPECT_THAT([&] { link->first(); }, testing::ThrowsMessage<Error>("Absent Recorder"));
}

TEST(Clock, TimersAndFramesRunAtTheirOwnMomentsAndOutliveAnError) {
    ManualClock clock;
    Object owner;
    std::vector<double> ticks;
    std::vector<std::string> errors;
    int frames = 0;
    setUncaughtErrorHandler([&](const std::exception& error) { errors.emplace_back(error.what()); });
    Timer timer(Timer::Mode::Repeating, 400, {&owner, [&] { ticks.push_back(Clock::instance().now()); }});
    timer.start();
    callLater(100, {&owner, [] { throw Error("broken timer"); }});
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {&owner, [&] { ++frames; }});
    Clock::instance().setFrameRate(18);

    clock.advance(1000);
    timer.stop();
    Clock::instance().setFrameRate(5);
    clock.advance(1000);

    EXPECT_THAT(ticks, ElementsAre(400, 800));
    EXPECT_THAT(errors, ElementsAre("broken timer"));
    EXPECT_EQ(frames, 18 + 5);
}

} // namespace
} // namespace zoltary
