/*
 * Puts the built lobby on screen and keeps the footer, its toggle button and the chat in step. The
 * display, wiring and layout hooks do nothing until `created` is set, because the parts they use
 * come with the build. From then on `footerMinimized_` decides the toggle's look, the footer's
 * resting place and the chat's height. Each activation also shows an ad, turns waiting stock
 * messages into popups and refills the chat log.
 */
#include "gameui/lobbyscene/LobbySceneView.h"

#include "core/utils/DefaultDimension.h"
#include "gameui/ads/AdMobController.h"
#include "gameui/lobbyscene/LobbyWindows.h"
#include "gameui/lobbyscene/chatLayer/ChatViewComponent.h"
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"
#include "gameui/lobbyscene/stocks/StockPopup.h"
#include "gameui/lobbyscene/table/TablesLayer.h"
#include "gameui/lobbyscene/tableMenu/TableMenuView.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "platform/tween/Tween.h"
#include "tenura/shop/StocksController.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <utility>

namespace zoltary {

namespace {

constexpr Rect SQUARE = DefaultDimension::SQUARE;
constexpr double MARGIN = 13;
constexpr double TABS_Y = 55;
/// The part of the tab strip that is shown: both its ends are cut off.
constexpr double TABS_CUT = 40;
constexpr double TABS_WIDTH = 761;
constexpr double TABLES_BELOW_HEADER = 40;
constexpr double TABLES_SCALE = 1.16;
constexpr double CHAT_BELOW_TABLES = 15;

// As long as the chat's own RESIZE_SECONDS, so the log stretches while the footer slides.
constexpr double SLIDE_SECONDS = 1;
constexpr double HIDDEN_FOOTER_Y = 763;
constexpr double TALL_CHAT = 332;
constexpr double TOGGLE_BELOW_FOOTER_TOP = 30;
constexpr double LOWEST_TOGGLE_BOTTOM = 761;

} // namespace

void LobbySceneView::updateDisplayList() {
    if (!created)
        return;
    setMouseEnabled(false);
    addComponent(tablesSectionView)->setCacheAsBitmap(true);
    addComponent(chatSectionView)->setCacheAsBitmap(true);
    addComponent(playerInfoPanel)->setCacheAsBitmap(true);
    addComponent(tableMenu_);
    addComponent(footerPanel_)->setCacheAsBitmap(true);
    addComponent(chatHide_);
}

void LobbySceneView::initialize() {
    if (!created)
        return;
    // All the window pointers must be filled by now: listen() already uses `gamePreviewWindow`.
    windows_->listen(*playerInfoPanel, *tableMenu_, *footerPanel_);
    tableMenu_->addEventListener(Event::CHANGE,
                                 {this, [this] { tablesSectionView->showPage(tableMenu_->pageIndex); }});
    onPress(chatHide_, {this, &LobbySceneView::toggleFooter});
}

void LobbySceneView::layoutChildren() {
    if (!created)
        return;
    setSize(SQUARE.width, SQUARE.height);
    playerInfoPanel->onResize();

    // The menu starts 40 left of the scene and its clip starts 40 into the menu, so the visible
    // strip runs from x 0 to 761.
    tableMenu_->setPosition(-TABS_CUT, TABS_Y);
    tableMenu_->setClip(Rect{TABS_CUT, 0, TABS_WIDTH, tableMenu_->height()});
    tablesSectionView->setScale(TABLES_SCALE);
    tablesSectionView->setPosition(MARGIN, playerInfoPanel->height() + TABLES_BELOW_HEADER);
    // Measured from the tables' frame, so their scale and position must be set first.
    chatSectionView->setPosition(MARGIN, frameOf(tablesSectionView).bottom() + CHAT_BELOW_TABLES);

    // A layout in the middle of a slide must not throw the footer to its end; the tween brings it
    // there.
    if (!Tween::isTweening(*footerPanel_))
        footerPanel_->setY(footerRestingY());
    placeFooterToggle();
}

void LobbySceneView::activate() {
    AbstractSceneView::activate();
    AdMobController::instance().showFullScreenAd();
    if (created)
        showStocks();
    chatSectionView->showBackLog();
}

void LobbySceneView::showStocks() {
    // The exchange leaves the controller's list empty, so a message is not shown again at the next
    // activation. While the lobby is not yet built the list is left alone.
    for (std::string& message : std::exchange(StocksController::instance().stocksData, {}))
        centreIn(addComponent(make<StockPopup>(std::move(message))), SQUARE);
}

void LobbySceneView::toggleFooter() {
    // Flipped first, since everything below reads the new state.
    footerMinimized_ = !footerMinimized_;
    showFooterState();
    Tween::to(footerPanel_, SLIDE_SECONDS,
              {.y = footerRestingY(), .onUpdate = {this, &LobbySceneView::placeFooterToggle}});
    chatSectionView->resize(footerMinimized_ ? TALL_CHAT : 0);
}

void LobbySceneView::showFooterState() {
    chatHide_->background->gotoAndStop(footerMinimized_ ? 2 : 1);
    chatHide_->setLabel(textKey(footerMinimized_ ? "openTopList" : "closeTopList"));
}

double LobbySceneView::footerRestingY() const {
    return footerMinimized_ ? HIDDEN_FOOTER_Y : SQUARE.height - footerPanel_->height();
}

void LobbySceneView::placeFooterToggle() {
    centreX(chatHide_, SQUARE);
    // Follows the footer at 30 below its top, but stops at the lower limit. With the footer hidden
    // at 763 the first value is 793, so the button rests with its bottom at 761.
    chatHide_->setY(
        std::min(footerPanel_->y() + TOGGLE_BELOW_FOOTER_TOP, LOWEST_TOGGLE_BOTTOM - chatHide_->height()));
}

} // namespace zoltary
