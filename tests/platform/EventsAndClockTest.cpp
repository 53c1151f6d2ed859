/*
 * Checks event delivery, weak links and timed work. Listeners are tied to an owner, and the tests
 * destroy owners, and once even the source, to show that delivery stops for those that are gone
 * without an explicit removal. The clock test swaps in a ManualClock, so that timers and frames
 * fall at exact moments.
 */
#include "platform/events/Errors.h"
#include "platform/events/Link.h"
#include "platform/time/ManualClock.h"
#include "platform/time/Timer.h"

#include <gmock/gmock.h>

#include <memory>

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
    // The handler is already known, so this neither adds it twice nor raises it to priority 9. The
    // first ring gives 2, 1, L and, with the first handler removed, the second gives 2, L.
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
    // Changes everything in mid-delivery. The handler removed here still runs, as it was listening
    // when the event was sent; the one added does not, and neither does the one whose owner is
    // destroyed. The delivery must also finish after the last outside hold on the source is
    // dropped.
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

struct Member : Object {
    Member(int id, std::vector<int>& heard) : id(id), heard(heard) {}
    void hear() { heard.push_back(id); }
    int id;
    std::vector<int>& heard;
};

TEST(EventSource, KeepsOrderAndOnceAmongThousandsOfListenersThatComeAndGo) {
    EventSource source;
    std::vector<int> heard;
    std::vector<std::unique_ptr<Member>> members;
    const auto join = [&](int id) {
        members.push_back(std::make_unique<Member>(id, heard));
        source.addEventListener("ring", {members.back().get(), &Member::hear}, id % 3);
    };
    for (int id = 0; id < 3000; ++id)
        join(id);
    // Every second member vanishes without unsubscribing, which leaves 1500 dead listeners among
    // the live ones before new ones join.
    for (size_t at = 0; at < members.size(); at += 2)
        members[at].reset();
    for (int id = 3000; id < 4000; ++id)
        join(id);
    // Subscribing the survivors again must neither double them nor move them behind later members.
    for (const auto& member : members)
        if (member)
            source.addEventListener("ring", {member.get(), &Member::hear}, member->id % 3);
    source.dispatchEvent("ring");

    std::vector<int> expected;
    // The expected order is built independently: by falling priority, and by time of joining
    // within each.
    for (const int priority : {2, 1, 0})
        for (const auto& member : members)
            if (member && member->id % 3 == priority)
                expected.push_back(member->id);
    EXPECT_EQ(heard, expected);
    // With the owners gone, the source must no longer count their subscriptions.
    members.clear();
    EXPECT_FALSE(source.hasEventListener("ring"));
}

TEST(Link, TurnsAbsentWithItsTargetAndThrowsWhenFollowed) {
    auto target = make<Recorder>();
    // The link does not keep its target alive, so the reset below destroys the recorder.
    const Link<Recorder> link = target;
    EXPECT_EQ(link.get(), target.get());
    target.reset();
    EXPECT_FALSE(link);
    EXPECT_THAT([&] { link->first(); }, testing::ThrowsMessage<Error>("Absent Recorder"));
}

TEST(Clock, TimersAndFramesRunAtTheirOwnMomentsAndOutliveAnError) {
    // Must exist before anything asks for Clock::instance(), which then leads to this clock.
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

    // The advance stops at each due moment, so the timer reads exactly 400 and 800 and not 1000.
    // The error at 100 disturbs neither the timer nor the frames.
    clock.advance(1000);
    timer.stop();
    // At 18 frames a second the first 1000 ms bring 18 frames, and at 5 the next bring 5. The
    // timer was stopped before it was due again at 1200.
    Clock::instance().setFrameRate(5);
    clock.advance(1000);

    EXPECT_THAT(ticks, ElementsAre(400, 800));
    EXPECT_THAT(errors, ElementsAre("broken timer"));
    EXPECT_EQ(frames, 18 + 5);
}

} // namespace
} // namespace zoltary
