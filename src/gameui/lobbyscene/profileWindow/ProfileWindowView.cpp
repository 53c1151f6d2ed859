/*
 * Puts together a profile window from a header, four tabs and four pages, all created once. Each
 * show stores the user, requests lists that are still lacking, hands him to the pages and the
 * header, and ends by selecting a page. Only the selected page is a child of the page holder; the
 * others wait outside it and keep their contents. The holder also draws the ground, whose outline
 * follows the selected tab.
 */
#include "gameui/lobbyscene/profileWindow/ProfileWindowView.h"

#include "gameui/lobbyscene/profileWindow/PlayerInfoProfilePage.h"
#include "gameui/lobbyscene/profileWindow/PlayerInfoTopPanel.h"
#include "gameui/lobbyscene/profileWindow/ProfileFriendsPage.h"
#include "gameui/lobbyscene/profileWindow/ProfileMessagesPage.h"
#include "gameui/lobbyscene/profileWindow/ProfilePresentsPage.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowPageButton.h"
#include "gameui/lobbyscene/sendMessageBox/SendMessageBox.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ProfileCommands.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"

#include <utility>

namespace zoltary {
namespace {

constexpr Point FIRST_TAB{28, 116};
constexpr double TAB_PITCH = 162;
constexpr Rect PAGE_GROUND{7, 152, 688, 530};
constexpr double PAGE_MARGIN = 7;

} // namespace

void ProfileWindowView::createChildren() {
    setSize(702, 689);
    addChild(createSymbol("info_page_background"));
    // Added before the tabs, so that the ground it draws lies beneath them.
    pageHolder_ = addComponent(make<UIComponent>());
    profilePage_ = make<PlayerInfoProfilePage>();
    friendsPage_ = make<ProfileFriendsPage>();
    presentsPage_ = make<ProfilePresentsPage>();
    messagesPage_ = make<ProfileMessagesPage>();
    createTabs();
    addCloseButton(*this, {this, &ProfileWindowView::close});

    // On top, since its ban dialog reaches over the tabs.
    playerInfoTopPanel_ = addComponent(make<PlayerInfoTopPanel>(userDataManager_));
    onPress(playerInfoTopPanel_->sendMessageButton, {this, &ProfileWindowView::openSendMessageBox});
    selectPage(STATISTICS);
}

void ProfileWindowView::createTabs() {
    for (int page = 0; page < PAGE_COUNT; ++page) {
        auto& tab = pageButtons_[page];
        tab = addComponent(
            make<ProfileWindowPageButton>(textKey("profileWindoPage" + std::to_string(page + 1))));
        // The four tabs start at x = 28, 190, 352 and 514.
        tab->setPosition(FIRST_TAB.x + page * TAB_PITCH, FIRST_TAB.y);
        onPress(tab, {this, [this, page] { selectPage(static_cast<Page>(page)); }});
    }
}

void ProfileWindowView::show(std::shared_ptr<UserData> user, bool isMyPage, bool isShowMessages) {
    user_ = std::move(user);
    // Comes before the pages are filled, since it may empty the presents list they would otherwise
    // draw.
    requestLists();
    pageButtons_[MESSAGES]->setVisible(isMyPage);
    const bool opensMessages = isMyPage && isShowMessages;
    if (opensMessages)
        messagesPage_->show();
    presentsPage_->show(user_);
    profilePage_->show(user_);
    friendsPage_->show(user_);
    playerInfoTopPanel_->show(user_, isMyPage);
    // Whichever tab was open for the last user, a new showing starts from one of these two.
    selectPage(opensMessages ? MESSAGES : STATISTICS);
}

void ProfileWindowView::requestLists() {
    // An empty list counts as not loaded, so a user without friends is asked for again at each
    // showing.
    if (user_->friendsList.empty())
        CommandsManager::execute<RequestFriendsCommand>(user_->userId);
    // The flag lies on the user and is set with the request, so showing him again before the
    // answer sends no second one.
    if (!std::exchange(user_->isPresentsRequested, true)) {
        user_->presentsList.clear();
        CommandsManager::execute<RequestPresentsCommand>(user_->userId);
    }
}

void ProfileWindowView::selectPage(Page page) {
    // The old tab is released first. When the same page is selected again, the reverse order would
    // leave its tab unselected.
    pageButtons_[currentPage_]->setSelected(false);
    pageButtons_[page]->setSelected(true);
    currentPage_ = page;

    // Indexed by Page, so the order must be that of the enum.
    const std::shared_ptr<UIComponent> pages[]{profilePage_, friendsPage_, presentsPage_, messagesPage_};
    pageHolder_->removeComponents();
    placeIn(pageHolder_->addComponent(pages[page]), PAGE_GROUND, Anchor::TOP, PAGE_MARGIN);
    drawPageGround();
}

/// One outline runs around the page and the selected tab.
void ProfileWindowView::drawPageGround() {
    constexpr double BEVEL = 6;
    const Rect tab = frameOf(pageButtons_[currentPage_]);
    const Rect& page = PAGE_GROUND;
    // Clears the outline drawn for the previous tab. The points then run clockwise from the page's
    // top left corner, up around the tab and back along the page, with the corners cut by 6 except
    // where the page's top edge begins and ends and where the tab meets it.
    pageHolder_->graphics().clear().fillPolygon({{page.x, page.y},
                                                 {tab.x, page.y},
                                                 {tab.x, tab.y + BEVEL},
                                                 {tab.x + BEVEL, tab.y},
                                                 {tab.right() - BEVEL, tab.y},
                                                 {tab.right(), tab.y + BEVEL},
                                                 {tab.right(), page.y},
                                                 {page.right(), page.y},
                                                 {page.right(), page.bottom() - BEVEL},
                                                 {page.right() - BEVEL, page.bottom()},
                                                 {page.x + BEVEL, page.bottom()},
                                                 {page.x, page.bottom() - BEVEL}},
                                                {0xFFFFFF, 0.08}, {1, 0xFCB23B, 0.7});
}

// Each press makes a new box, and the link then points to that one.
void ProfileWindowView::openSendMessageBox() {
    const auto box = addComponent(make<SendMessageBox>());
    box->show(user_);
    centreIn(box, area());
    sendMessageBox_ = box;
}

void ProfileWindowView::close() {
    // The window is used again, so a box left inside would reappear with the next user.
    removeComponent(sendMessageBox_.get());
    removeFromParent();
}

} // namespace zoltary
