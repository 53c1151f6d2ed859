/*
 * Switches between the log page and the chat page, and draws attention to chat lines that arrive
 * unseen. A press and a call from outside both go through open, which clears the unread count
 * before it sends the change event. The count drives the rest: while it is above zero, each update
 * moves the blinking on.
 */
#include "gameui/gamefield/chat/ChatTabs.h"

#include "ui/Toolkit.h"

#include <algorithm>
#include <utility>

namespace zoltary {
namespace {

constexpr double SCALE = 1.2;
constexpr double GAP = 2;
constexpr int MAX_UNREAD = 9;
constexpr double CLOSED_TAB_ALPHA = 0.45;
// Keeps red and alpha as they are and sets green and blue to zero.
constexpr ColorMatrixFilter RED_ONLY{{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}};

} // namespace

void ChatTabs::createChildren() {
    setMouseEnabled(false);
    gameInfoTab = addTab("gameChatTabLog", Page::Log);
    gameChatTab = addTab("gameChatTabChat", Page::Chat);
    const Rect row = placeRow({gameInfoTab, gameChatTab}, GAP, {}, Anchor::TOP_LEFT);
    setSize(row.width, row.height);
    markCurrentPage();
    onLocaleChange({this, &ChatTabs::showPlainLabel});
}

std::shared_ptr<SpriteButton> ChatTabs::addTab(std::string_view labelKey, Page page) {
    const auto tab = make<SpriteButton>("game_chat_tab", textKey(labelKey), boldFormat(10, 0x3A2208));
    tab->setScale(SCALE);
    onPress(tab, {this, [this, page] { open(page); }});
    return addComponent(tab);
}

void ChatTabs::open(Page page) {
    // The new page is stored even as the old one is compared, so listeners of the event already
    // read the new page.
    if (std::exchange(currentPage_, page) == page)
        return;
    leftMessages_ = 0;
    showPlainLabel();
    markCurrentPage();
    dispatchEvent(Event::CHANGE);
}

void ChatTabs::countUnread() {
    // Stops at 9, so the label never grows beyond one digit.
    leftMessages_ = std::min(leftMessages_ + 1, MAX_UNREAD);
    gameChatTab->setLabel(localized("gameChatTabChat") + " +" + std::to_string(leftMessages_));
}

void ChatTabs::showPlainLabel() {
    gameChatTab->setLabel(localized("gameChatTabChat"));
}

void ChatTabs::markCurrentPage() {
    gameInfoTab->background->setAlpha(currentPage_ == Page::Log ? 1 : CLOSED_TAB_ALPHA);
    gameChatTab->background->setAlpha(currentPage_ == Page::Chat ? 1 : CLOSED_TAB_ALPHA);
}

void ChatTabs::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    if (leftMessages_ > 0)
        blink();
    else
        gameChatTab->setFilters({});
}

void ChatTabs::blink() {
    // Counts calls of update: the tint changes on the 15th call and then every 15 calls, so a full
    // cycle takes 30.
    if (--framesToToggle_ > 0)
        return;
    framesToToggle_ = BLINK_FRAMES;
    gameChatTab->setFilters(nextToggleTints_ ? Filters{RED_ONLY} : Filters{});
    nextToggleTints_ = !nextToggleTints_;
}

} // namespace zoltary
