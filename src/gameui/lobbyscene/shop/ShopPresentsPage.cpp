/*
 * Shows the presents as a scrolling grid and leads a press through three steps: a question, the
 * choice of a friend, and the purchase command. The chosen present is kept in selectedPresent_
 * between these steps, since the friend chooser reports only a user. The chooser is made once and
 * joins the page when first needed.
 */
#include "gameui/lobbyscene/shop/ShopPresentsPage.h"

#include "gameui/lobbyscene/shop/PresentFriendsView.h"
#include "gameui/lobbyscene/shop/PresentView.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ShopCommands.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollContainer.h"

namespace zoltary {
namespace {

constexpr int COLUMNS = 6;

} // namespace

void ShopPresentsPage::createChildren() {
    setSize(645, 479);
    grid_ = make<UIComponent>();
    addComponent(ScrollContainer::withStandardBar(width(), height()))->setContent(grid_);

    friendsView_ = make<PresentFriendsView>();
    friendsView_->addEventListener(PresentFriendsView::USER_SELECT, {this, &ShopPresentsPage::buyFor});
}

void ShopPresentsPage::show() {
    grid_->removeComponents();
    // Height starts at zero and follows the last tile, so an empty list leaves nothing to scroll.
    grid_->setSize(COLUMNS * PresentView::WIDTH, 0);
    for (const PresentData& present : userDataManager_->localUser().shopPresents) {
        // The count is taken before the tile is added, so it is the tile's index: the eighth
        // present has index 7 and goes to row 1, column 1.
        const int row = grid_->numChildren() / COLUMNS;
        const int column = grid_->numChildren() % COLUMNS;
        const auto tile = grid_->addComponent(make<PresentView>(present));
        tile->setPosition(column * PresentView::WIDTH, row * PresentView::HEIGHT);
        placeIn(tile->addComponent(make<PriceView>(present.price)), tile->area(), Anchor::BOTTOM, 1);
        if (canAfford(present))
            onPress(tile, {this, [this, present] { select(present); }});
        else
            tile->setMouseInteraction(false);
        grid_->setHeight(tile->bottom());
    }
}

void ShopPresentsPage::close() {
    ShopPage::close();
    friendsView_->close();
}

bool ShopPresentsPage::canAfford(const PresentData& present) const {
    return present.price <= userDataManager_->localUser().money_real;
}

void ShopPresentsPage::select(const PresentData& present) {
    selectedPresent_ = present;
    // Checked again because the gold may have been spent since the grid was built.
    if (canAfford(present))
        confirm([this] { askForFriend(); });
}

void ShopPresentsPage::askForFriend() {
    addComponent(friendsView_)->show(userDataManager_->localUser());
    centreIn(friendsView_, area());
}

void ShopPresentsPage::buyFor(const UserDataEvent& choice) {
    friendsView_->close();
    CommandsManager::execute<BuyPresentCommand>(*choice.userData, selectedPresent_);
}

} // namespace zoltary
