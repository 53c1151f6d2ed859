/*
 * Gives the shop's tabs their stacked rows and their way of selling. sell() ties a press to
 * confirm(), which hands the purchase to an alert instead of running it at once. The alert is
 * remembered so that close() can take it down.
 */
#include "gameui/lobbyscene/shop/ShopPage.h"

#include "gameui/dialogs/Alert.h"
#include "gameui/lobbyscene/shop/ShopLook.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ShopCommands.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double LINE_GAP = 17;

} // namespace

void ShopPage::close() {
    if (alert)
        alert->close();
    // Forgotten after closing, so that a second close() does not touch it again.
    alert = nullptr;
}

void ShopPage::confirm(std::function<void()> purchase) {
    // Shown on the page's parent, which must be a UIComponent, or the cast throws std::bad_cast.
    alert =
        &Alert::show(dynamic_cast<UIComponent&>(*parent()), localized("buyPopupHint"), std::move(purchase));
}

void ShopPage::sell(DisplayNode& item, int32_t kind, int32_t value) {
    const auto buy = [kind, value] { CommandsManager::execute<BuyCommand>(kind, value); };
    onPress(item, {this, [this, buy] { confirm(buy); }});
}

void ShopPage::addRow(const std::shared_ptr<UIComponent>& row) {
    if (numChildren() > 0) {
        const auto line = addChild(shopPicture("pages/line"));
        line->setY(height() + LINE_GAP);
        centreX(line, row->area());
        row->setY(line->bottom() + LINE_GAP);
    }
    addComponent(row);
    setSize(row->width(), row->bottom());
}

} // namespace zoltary
