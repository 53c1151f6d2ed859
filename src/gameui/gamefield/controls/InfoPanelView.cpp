/*
 * Turns game events into hints on a single label, so a new hint replaces the one before it. Hints
 * are shown and hidden through the label's visibility, while the dice fade the whole panel through
 * its alpha. The two don't disturb each other: a hint that is set during a throw appears when the
 * panel fades back in.
 */
#include "gameui/gamefield/controls/InfoPanelView.h"

#include "platform/tween/Tween.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr Size SIZE{350, 130};
/// A higher text would reach the turn timer, and is made smaller.
constexpr double MAX_TEXT_HEIGHT = 110;
constexpr double CARD_DROP = 5;
constexpr GlowFilter OUTLINE{.color = 0xFFFFFF, .alpha = 0.9, .blurX = 2.55, .strength = 4};

} // namespace

InfoPanelView::InfoPanelView(GameData& gameData, GameField& gameField)
    : gameData_(&gameData), gameField_(&gameField) {}

void InfoPanelView::createChildren() {
    setTouchable(false);
    setSize(SIZE.width, SIZE.height);
    hint_ = addChild(boldLabel("", 20, 0x5A3512, OUTLINE));
    hint_->wrapIn(SIZE.width, MAX_TEXT_HEIGHT, TextAlign::Center);
    hideHint();
}

void InfoPanelView::initialize() {
    describe("game", "showJailUI", {this, [this] { showHint(localized("gameJailHint")); }});
    describe("game", "showBuyInfo", {this, &InfoPanelView::showBuyInfo});
    describe("game", "showRecketInfo", {this, &InfoPanelView::showRecketInfo});
    describe("game", "onShowFieldInfo", {this, &InfoPanelView::showCard});
    for (const char* type : {"onTurnEnd", "onUnjailDice", "hideUpperPanel"})
        describe("game", type, {this, &InfoPanelView::hideHint});
}

void InfoPanelView::showHint(const std::string& text, double drop) {
    hint_->setText(text);
    // The text is set first because its height decides the position. A text 50 high in the panel
    // of 130 starts at (130 - 50) / 2 = 40, and a card at 45.
    hint_->setY((height() - hint_->textHeight()) / 2 + drop);
    hint_->setVisible(true);
}

void InfoPanelView::showBuyInfo() {
    const PlayerData* player = gameData_->currentPlayer;
    // Without a current player, or where getProperty() gives null, the earlier hint stays as it
    // is.
    if (const Field* field = player ? gameField_->getProperty(player->currentField) : nullptr)
        showHint(Caption(field->name()).inCapitals().text() + "\n\n" + localized("gameBuyCityHint") + " " +
                 moneyText(field->getBuyPrice()));
}

void InfoPanelView::showRecketInfo() {
    showHint(localized("fieldHintRecket", moneyText(gameData_->recketData.moneyAmount)));
}

void InfoPanelView::showCard(const DataBusEvent& card) {
    showHint(card.data, CARD_DROP);
}

void InfoPanelView::hideHint() {
    hint_->setText("");
    hint_->setVisible(false);
}

void InfoPanelView::makeWayForDice() {
    // A return from the last throw may still be waiting out its delay, and would bring the hint
    // back over the new dice.
    Tween::cancel(*this);
    setAlpha(0);
}

void InfoPanelView::returnAfterDice() {
    Tween::to(*this, 0.5, {.alpha = 1, .delay = 1});
}

void InfoPanelView::reset() {
    // Cancelled first, or a running fade would go on changing the alpha that is set next.
    Tween::cancel(*this);
    setAlpha(1);
    hideHint();
}

} // namespace zoltary
