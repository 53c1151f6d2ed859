/*
 * Tests the data models by themselves: change notices, ordered collections, text tables and scaled
 * time. A Moderator stands between a model and its view and runs the callback bound to each
 * changed field. The tests that depend on time create a ManualClock first and move it by hand, so
 * the moment of each notice is exact.
 */
#include "core/collections/Iterable.h"
#include "core/datavalue/CFGFile.h"
#include "core/datavalue/LazyProxy.h"
#include "core/datavalue/Moderator.h"
#include "core/utils/WorldTimeController.h"
#include "platform/time/ManualClock.h"

#include <gmock/gmock.h>

namespace zoltary {
namespace {

using namespace testing;

// Binds one callback to each of two fields and records which of them ran. The name is captured by
// value because the loop variable ends with each round.
struct View : Object {
    explicit View(ObjectProxy& model) : moderator(&model) {
        for (const std::string name : {"owner", "level"})
            moderator.bind({this, [this, name] { redrawn.push_back(name); }}, name);
    }

    Moderator moderator;
    std::vector<std::string> redrawn;
};

TEST(Moderator, RunsOnlyTheBoundCallbacksOfItsCurrentModel) {
    ObjectProxy first(true);
    ObjectProxy second(true, false);
    View view(first);
    first.markField("owner");
    first.markField("mortgage");
    // From here on the first model's marks go unheard, and the switch itself runs no callback.
    view.moderator.setModel(second);
    first.markField("owner");
    second.setProperty("level", 2.0);
    // Setting an equal value again is no change, so "level" is recorded once.
    second.setProperty("level", 2.0);
    // With casting off, a mark neither runs a callback nor stays in changedFields for later.
    second.isCastingUpdate = false;
    second.markField("owner");

    EXPECT_THAT(view.redrawn, ElementsAre("owner", "level"));
    EXPECT_THAT(second.changedFields, IsEmpty());
}

TEST(LazyProxy, AnnouncesAWindowOnceAndDoesNotLengthenIt) {
    ManualClock clock;
    LazyProxy model;
    View view(model);
    // The first mark opens a window of 500. The marks at 300 do not extend it: nothing has run at
    // 499, and at 500 each field is announced once, although "owner" was marked twice.
    model.markField("owner");
    clock.advance(300);
    model.markField("level");
    model.markField("owner");
    clock.advance(199);
    EXPECT_THAT(view.redrawn, IsEmpty());
    clock.advance(1);
    EXPECT_THAT(view.redrawn, UnorderedElementsAre("owner", "level"));
}

TEST(Iterable, KeepsItsOrderThroughRepeatsAndRemovals) {
    Iterable<int> items;
    EXPECT_EQ(items.currentItem(), nullptr);
    // The second "a" replaces the value 1 by 4 and keeps the first place. Without "b" the items
    // are 4 and 3.
    for (const auto& [key, item] : {std::pair{"a", 1}, {"b", 2}, {"c", 3}, {"a", 4}})
        items.addItem(key, item);
    items.removeItem("b");

    std::vector<int> walked;
    // The walk comes round to the first item once more before nextItem() gives null.
    for (const int* item = items.currentItem(); item; item = items.nextItem())
        walked.push_back(*item);
    EXPECT_THAT(walked, ElementsAre(4, 3, 4));
    items.setCurrent("c");
    EXPECT_EQ(items.index, 1);
}

TEST(CFGFile, ReadsLinesThatEndInCarriageReturnAndLineFeed) {
    // Only the pair of carriage return and line feed ends a line, so the value of sum keeps its
    // lone line feed and its second equals sign. A bar becomes a carriage return, a double slash
    // cuts off the rest, a key without a value is not stored, and a repeated key keeps its last
    // value.
    const CFGFile table(
        "title=Board|Game\r\nhint=Roll // a turn\r\nk=\r\nsum=a=b\nc=d\r\ntwice=1\r\ntwice=2");
    EXPECT_THAT(table.getText("title"), Pointee(Eq("Board\rGame")));
    EXPECT_THAT(table.getText("hint"), Pointee(Eq("Roll ")));
    EXPECT_THAT(table.getText("sum"), Pointee(Eq("a=b\nc=d")));
    EXPECT_THAT(table.getText("twice"), Pointee(Eq("2")));
    EXPECT_FALSE(table.containsText("k"));
}

TEST(WorldTimeController, ScalesPlayTimeButNotTheWallClock) {
    ManualClock clock(5000);
    WorldTimeController time;
    time.playRate = 2;
    clock.advance(20);
    time.updateTime();
    // The 20 that passed count double at play rate 2, which gives 40, or 0.04 of a second. The
    // actual time moves by the plain 20, from 5000 to 5020.
    EXPECT_EQ(time.worldStep.toString(), "[WorldStep time=40 dt=40 partOfSecond=0.04]");
    EXPECT_EQ(time.worldStep.actualTime, 5020);
}

} // namespace
} // namespace zoltary
