/*
 * Shows one of several top lists, seven players at a time, with a tab for each list and arrows to
 * move along it. `currentPage_` and `currentElementIndex_` say what is in view; tabs, arrows and
 * new lists from the bus all end in show(), which refills the same seven slots. A press on a slot
 * is passed on as SELECT_USER, for the lobby's windows to answer.
 */
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"

#include "core/utils/FlashVars.h"
#include "gameui/lobbyscene/footerPanel/FooterButton.h"
#include "gameui/lobbyscene/footerPanel/FooterUserView.h"
#include "gameui/webView/InviteFriends.h"
#include "gameui/webView/StageWebViewController.h"
#include "tenura/core/events/UserDataEvent.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr int32_t SLOT_COUNT = 7;
constexpr double TAB_GAP = 27.5;
constexpr double FIRST_SLOT_X = 35;
constexpr double SLOT_GAP = 23;
constexpr double BUTTON_GAP = 5;
/// The room above the row of slots, which the tabs take.
constexpr double TABS_HEIGHT = 32;

std::shared_ptr<BitmapData> pageBackground(int32_t page) {
    return pictureData("res/tenura/ui/lobby/footer/background/" + std::to_string(page) + ".png");
}

void inviteFriends() {
    if (!FlashVars::isGuest)
        StageWebViewController::intance().getWebView<InviteFriends>()->show(
            localized("inviteFriendsMessage"));
}

} // namespace

void FooterPanel::createChildren() {
    background_ = addChild(make<Bitmap>(pageBackground(0)));
    // The panel keeps the size of the first page's picture; changePage() swaps only the picture.
    setSize(background_->width(), background_->height());
    addTabs();
    addSlots();
    addButtons();
}

void FooterPanel::addTabs() {
    for (int32_t page = 0; page < std::ssize(topList_); ++page) {
        // The text keys count from 1, the pages and their pictures from 0.
        const auto tab =
            addComponent(make<FooterButton>(textKey("lobbyFotterTopListPage" + std::to_string(page + 1))));
        tab->setPosition(page * (tab->width() + TAB_GAP), -2);
        onPress(tab, {this, [this, page] { changePage(page); }});
        tabs_.push_back(tab);
    }
}

void FooterPanel::addSlots() {
    for (int32_t index = 0; index < SLOT_COUNT; ++index) {
        const auto slot = addComponent(make<FooterUserView>());
        placeInRow(*slot, FIRST_SLOT_X + index * (slot->width() + SLOT_GAP));
        // The slot's user is read at the press, since paging gives the slots new players.
        onPress(slot,
                {this, [this, index] { dispatchEvent(UserDataEvent(SELECT_USER, slots_[index]->user())); }});
        slots_.push_back(slot);
    }
}

void FooterPanel::addButtons() {
    leftArrow_ = addComponent(make<BgSpriteButton>("left_button_bg"));
    placeInRow(*leftArrow_, BUTTON_GAP);
    // May go below zero, as from 3 to -4; scrollTo() makes that 0.
    onPress(leftArrow_, {this, [this] { scrollTo(currentElementIndex_ - SLOT_COUNT); }});

    rightArrow_ = addComponent(make<BgSpriteButton>("right_button_bg"));
    placeInRow(*rightArrow_, width() - rightArrow_->width());
    onPress(rightArrow_, {this, [this] {
                              // The last window is a full one, even if it repeats players.
                              const auto lastWindow =
                                  static_cast<int32_t>(topList_[currentPage_].size()) - SLOT_COUNT;
                              // With 10 players the step from 0 goes to min(7, 3) = 3 and shows
                              // places 3 to 9. A list shorter than the row makes the last window
                              // negative, which scrollTo() also turns into 0.
                              scrollTo(std::min(currentElementIndex_ + SLOT_COUNT, lastWindow));
                          }});

    const auto invite = addComponent(make<BgSpriteButton>("add_friend_buitton_bg"));
    placeInRow(*invite, rightArrow_->x() - BUTTON_GAP - invite->width());
    onPress(invite, {this, [] { inviteFriends(); }});
}

void FooterPanel::placeInRow(DisplayNode& node, double x) const {
    // Centres the node in the part below the tabs. In a panel 132 high, a node of 60 gets y 52: 20
    // below the tabs' 32, and 20 above the bottom.
    node.setPosition(x, (height() - node.height() + TABS_HEIGHT) / 2);
}

void FooterPanel::initialize() {
    describe("game", TopListEvent::UPDATE_TOP_LIST, {this, &FooterPanel::onTopList});
    changePage(0);
}

void FooterPanel::changePage(int32_t page) {
    // The old tab is freed first. The other way round, a change to the page already shown would
    // leave its tab pressable.
    tabs_[currentPage_]->setActive(true);
    tabs_[page]->setActive(false);
    background_->setBitmapData(pageBackground(page));
    // Set before scrollTo(), which shows the list of the current page.
    currentPage_ = page;
    scrollTo(0);
}

void FooterPanel::scrollTo(int32_t index) {
    currentElementIndex_ = std::max(index, 0);
    show(topList_[currentPage_]);
}

void FooterPanel::show(const UserList& userDatas) {
    size_t place = currentElementIndex_;
    for (const auto& slot : slots_) {
        // Slots past the end of the list get a null user, so no player of the page before stays in
        // them.
        slot->show(place < userDatas.size() ? userDatas[place] : nullptr);
        ++place;
    }
    leftArrow_->setVisible(currentElementIndex_ > 0);
    // `place` has moved past the last slot by now, so the arrow shows only if a player is left
    // beyond it: from 3 with 10 players it is 10, and the arrow goes.
    rightArrow_->setVisible(place < userDatas.size());
}

void FooterPanel::onTopList(const TopListEvent& event) {
    topList_ = event.topList;
    // The page and the position are kept, so an update does not throw the viewer back to the
    // start.
    show(topList_[currentPage_]);
}

} // namespace zoltary
