/*
 * Lays out one overlapping tab per stake and tracks the selected one in pageIndex. Listeners get a
 * change event only after the index and both tabs are updated.
 */
#include "gameui/lobbyscene/tableMenu/TableMenuView.h"

#include "gameui/lobbyscene/table/Stakes.h"
#include "gameui/lobbyscene/tableMenu/TableMenuButton.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"

#include <utility>

namespace zoltary {

namespace {

constexpr int32_t VIP_PAGE = STAKES.size() - 1;

constexpr double FIRST_X = -18;
constexpr double SHIFT = 30;
constexpr double OVERLAP = 45;
/// Where the drawing ends in a tab's symbol.
constexpr double DRAWN_WIDTH = 190;
/// The lobby cuts the strip off here.
constexpr double SHOWN_FROM = 40;

} // namespace

void TableMenuView::createChildren() {
    double coveredTo = SHOWN_FROM;
    for (int32_t page = 0; page < std::ssize(STAKES); ++page) {
        // Inserted at the bottom, so each new tab lies under the ones before it.
        const auto tab =
            addComponentAt(make<TableMenuButton>(moneyText(STAKES[page]) + " ML", page == VIP_PAGE), 0);
        tab->setX(page == 0 ? FIRST_X : page * (tab->width() - OVERLAP) - SHIFT);
        // The covered edge is in strip coordinates and is converted to the tab's own. The first
        // tab, at -18, shows from 58 to 190, and the next is covered up to 172.
        tab->setFace(coveredTo - tab->x(), DRAWN_WIDTH);
        coveredTo = tab->x() + DRAWN_WIDTH;
        onPress(tab, {this, [this, page] { select(page); }});
        tabs_.push_back(tab);
    }
    tabs_[pageIndex]->setSelected(true);
    setSize(tabs_.back()->right(), tabs_.back()->height());
}

void TableMenuView::select(int32_t page) {
    // Refused before anything changes, so the former tab stays selected.
    if (page == VIP_PAGE && !userDataManager_->localUser().vipActive)
        return dispatchEvent(CANCEL);
    if (page == pageIndex)
        return;
    tabs_[std::exchange(pageIndex, page)]->setSelected(false);
    tabs_[page]->setSelected(true);
    dispatchEvent(Event::CHANGE);
}

} // namespace zoltary
