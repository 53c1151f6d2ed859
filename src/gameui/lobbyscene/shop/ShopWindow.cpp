/*
 * Holds three shop pages behind a row of tab buttons and keeps just the chosen page among its
 * children. Each switch first closes all pages, which withdraws their questions, then swaps the
 * background and adds the new page. The presents page is also rebuilt on selection, as its tiles
 * depend on the user's gold.
 */
#include "gameui/lobbyscene/shop/ShopWindow.h"

#include "gameui/lobbyscene/shop/ShopBonusPage.h"
#include "gameui/lobbyscene/shop/ShopButton.h"
#include "gameui/lobbyscene/shop/ShopEnergyPage.h"
#include "gameui/lobbyscene/shop/ShopLook.h"
#include "gameui/lobbyscene/shop/ShopPresentsPage.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ProfileCommands.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double TAB_STEP = 166;
constexpr double CLOSE_BUTTON_Y = 40;
/// Just under the close button.
constexpr double PAGE_Y = 74;

} // namespace

void ShopWindow::createChildren() {
    background_ = addChild(shopPicture("pages/background0"));
    setSize(background_->width(), background_->height());
    addCloseButton(*this, {this, &ShopWindow::close})->setY(CLOSE_BUTTON_Y);

    // Kept apart from the tab list so that select can recognise this page; it has to be set before
    // the first select.
    presentsPage_ = make<ShopPresentsPage>(userDataManager_);
    addTab("bonus", "shopWindowPage1", make<ShopBonusPage>());
    addTab("gift", "shopWindowPage2", presentsPage_);
    addTab("energy", "shopWindowPage3", make<ShopEnergyPage>(width()));
    select(0);
}

void ShopWindow::addTab(const std::string& icon, std::string_view labelKey, std::shared_ptr<ShopPage> page) {
    // The index is taken before the tab is stored, so it matches the tab's later place in tabs_.
    // The third tab has index 2 and its button stands at 332.
    const size_t index = tabs_.size();
    const auto button = addComponent(make<ShopButton>(icon, textKey(labelKey)));
    button->setX(static_cast<double>(index) * TAB_STEP);
    onPress(button, {this, [this, index] { select(index); }});

    page->setY(PAGE_Y);
    centreX(page, area());
    tabs_.push_back({button, std::move(page)});
}

void ShopWindow::select(size_t index) {
    closePages();
    for (const Tab& tab : tabs_) {
        // Active here means open to choice: the button of the chosen tab is the one that gets
        // false.
        tab.button->setActive(&tab != &tabs_[index]);
        removeComponent(tab.page);
    }
    background_->setBitmapData(pictureData(shopPath("pages/background" + std::to_string(index))));
    // On top, since the friend chooser reaches over the whole window.
    if (addComponent(tabs_[index].page) == presentsPage_)
        presentsPage_->show();
}

void ShopWindow::show() {
    // An empty list is also what a user without friends has, so for such a user each call asks
    // again.
    if (const UserData& me = userDataManager_->localUser(); me.friendsList.empty())
        CommandsManager::execute<RequestFriendsCommand>(me.userId);
}

void ShopWindow::closePages() {
    for (const Tab& tab : tabs_)
        tab.page->close();
}

void ShopWindow::close() {
    closePages();
    removeFromParent();
}

} // namespace zoltary
