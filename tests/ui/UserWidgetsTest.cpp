/*
 * Shows avatars and status panels for one user and checks what they display after presses,
 * broadcasts and elapsed time. Model changes reach a view in two ways: through another call of its
 * `show`, or through a broadcast to the "game" scope once the model has been altered. The avatar
 * view stands at 100, 100 for the whole of a test, so stage points are counted from there.
 */
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/user/UserData.h"
#include "ui/UiTest.h"
#include "ui/user/NamedAvatar.h"
#include "ui/user/PlayerAvatarView.h"
#include "ui/user/StatusPanel.h"

namespace zoltary {
namespace {

using namespace testing;

struct UserWidgets : UiTest {
    // The count is stored before the broadcast, so a listener that reads the model on the event
    // finds the new value.
    void setUnread(int count) {
        OfflineMessagesModel::isntance().inbox.unreadMessagesCount = count;
        broadcast("game", "unreadMessagesCountUpdate");
    }

    const std::shared_ptr<UserData> user = make<UserData>(7, "<b>Ada</b> Lovelace");
    const std::shared_ptr<PlayerAvatarView> view = show(make<PlayerAvatarView>());
};

TEST_F(UserWidgets, ThePhotoShowsOnceItIsThereAndGoesWithItsUser) {
    watch(view, {ClickEvent::MouseDown});
    view->show(user, true, false);
    update();
    // The user has no photo yet; the press, 40 units inside the view, must reach it all the same.
    tap(Point{140, 140});
    EXPECT_THAT(log, SizeIs(1));

    user->photo = make<BitmapData>(50, 200);
    update();
    // A photo of 50 by 200 must take up exactly the 88 by 88 square: neither its size nor its
    // proportions decide the bounds.
    EXPECT_THAT(view->photo->bounds(), FieldsAre(0, 0, DoubleEq(88), DoubleEq(88)));
    view->show(user, true, false);
    EXPECT_EQ(view->photo->bitmapData(), user->photo);
    view->show(make<UserData>(), true, false);
    EXPECT_EQ(view->photo->bitmapData(), nullptr);
}

TEST_F(UserWidgets, TheFrameFollowsTheVipStatus) {
    user->vipActive = true;
    // The fourth argument keeps the frame hidden although the status is active.
    view->show(user, true, false, true);
    EXPECT_FALSE(view->vipFrame->visible());
    view->show(user, true, false);
    EXPECT_TRUE(view->vipFrame->visible());
    EXPECT_EQ(view->playerStatusPanel->bottom(), 88);
    user->vipActive = false;
    // There is no new `show` here: the view has to look at the user again on the broadcast.
    broadcast("game", "updateUserInfo");
    EXPECT_FALSE(view->vipFrame->visible());
}

TEST_F(UserWidgets, TheLetterShowsWhileMessagesAreUnreadAndPulsesEveryEightSeconds) {
    Clock::instance().setFrameRate(20);
    view->show(user, false, true);
    EXPECT_FALSE(view->contains(view->letterBox));
    setUnread(1);
    const DisplayNode& pivot = *view->letterBox->childAt(0);
    clock.advance(7900);
    // A change of the count must not restart the wait. The letter is still at rest at 7900 ms, and
    // the pulse is under way at 8100, just past the eight seconds.
    setUnread(2);
    EXPECT_EQ(pivot.scaleX(), 1);
    clock.advance(200);
    EXPECT_GT(pivot.scaleX(), 1);
    clock.advance(2000);
    EXPECT_EQ(pivot.matrix(), Matrix());

    setUnread(0);
    EXPECT_FALSE(view->contains(view->letterBox));
    // This reaches 16100 ms, as far past a second pulse as the first check was past the first, but
    // the letter is gone and must stay at rest.
    clock.advance(6000);
    EXPECT_EQ(pivot.scaleX(), 1);
    view->show(user, false, false);
    setUnread(3);
    EXPECT_FALSE(view->contains(view->letterBox));
}

TEST_F(UserWidgets, ANamedAvatarIsTheTargetOfItsPressesAndShowsTheNameLiterally) {
    const auto named = show(make<NamedAvatar>(), {300, 300});
    named->show(user, true);
    // The tags count as ordinary characters: the label holds the first 12 of the 19 in the name.
    EXPECT_EQ(named->nameLabel->text(), "<b>Ada</b> L");
    EXPECT_EQ(&stage.nodeAt({340, 340}), named.get());
    EXPECT_EQ(&stage.nodeAt(named->nameLabel->boundsIn(stage).centre()), named.get());
}

TEST_F(UserWidgets, OnlyAnActiveStatusGlowsAndTellsItsEnd) {
    // The expected date is written out in UTC, so the result must not depend on the machine's time
    // zone.
    setenv("TZ", "UTC", 1);
    user->vipActive = true;
    user->vipExpiredDate = 1'700'000'000'000;
    const auto hiding = make<PlayerStatusPanel>(user);
    // With the default second argument the width is that of the third child plus 12, which leaves
    // no room for the other statuses.
    EXPECT_EQ(hiding->width(), hiding->childAt(2)->width() + 12);

    const auto panel = show(make<PlayerStatusPanel>(user, false), {300, 300});
    panel->show(user);
    const auto bonus = panel->childAt(0);
    const auto vip = panel->childAt(2);
    // The pointer goes down on the inactive bonus, which stays grey and adds no hint. It then
    // slides, still pressed, to the active status, whose hint becomes the fourth child until the
    // release.
    stage.pointerDown(bonus->boundsIn(stage).centre());
    EXPECT_EQ(bonus->filters(), Filters{ColorMatrixFilter::grey()});
    EXPECT_EQ(panel->numChildren(), 3);

    stage.pointerMove(vip->boundsIn(stage).centre());
    EXPECT_THAT(vip->filters(), ElementsAre(VariantWith<GlowFilter>(_)));
    EXPECT_EQ(dynamic_cast<Label&>(*panel->childAt(3)).text(),
              localized("expiredDateHint") + "14.11.2023 22:13:20");
    stage.pointerUp(vip->boundsIn(stage).centre());
    EXPECT_THAT(vip->filters(), IsEmpty());
    EXPECT_EQ(panel->numChildren(), 3);
}

TEST_F(UserWidgets, AStatusPanelFormatsItsValueAndGrowsWithIt) {
    const auto panel = make<StatusPanel>("iconML", "Money", 5000);
    const double narrow = panel->width();
    panel->formatFunction = TextUtils::formatToMoney;
    // The values show that fractions are cut and not rounded, that 4294967297, which is 2^32 + 1,
    // wraps to 1, and that dots part the thousands.
    for (const auto& [value, text] : {std::pair{2.9, "2"}, {4294967297.0, "1"}, {1234567.0, "1.234.567"}}) {
        panel->setValue(value);
        EXPECT_EQ(panel->valueLabel->text(), text);
    }
    EXPECT_GT(panel->width(), narrow);
}

} // namespace

} // namespace zoltary
