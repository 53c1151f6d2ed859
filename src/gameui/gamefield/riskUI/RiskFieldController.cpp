/*
 * Lets the player choose a multiplier and a stake and sends both as one command when he accepts.
 * The layout runs from top to bottom: the multiplier boxes, the slider below them, then the
 * buttons, each placed from the bottom edge of the one before. The box is drawn and centred only
 * after its size is known.
 */
#include "gameui/gamefield/riskUI/RiskFieldController.h"

#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"
#include "gameui/gamefield/riskUI/RisksRatio.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/TurnCommands.h"
#include "tenura/player/PlayerData.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr double RATIO_INSET = 10;
constexpr double ABOVE_SLIDER = 5;
constexpr double ABOVE_BUTTONS = 3;

// Puts each word of the hint on a line of its own, which keeps the label narrow. It is passed as a
// function, so the breaks are made in the translated text.
std::string stakeHint() {
    std::string hint = localized("riskFieldUiBetHint");
    std::ranges::replace(hint, ' ', '\n');
    return hint;
}

} // namespace

void RiskFieldController::createChildren() {
    riskRatio = addComponent(make<RisksRatio>());
    moneySlider = addComponent(make<ExchangeSlider>(Caption::computed(stakeHint)));
    addButtons(textKey("riskFieldUiApply"), textKey("riskFieldUiCancel"), 15);
    onLocaleChange({this, &RiskFieldController::onResize});
}

void RiskFieldController::layoutChildren() {
    WizardBox::layoutChildren();
    // The wider of button pair and slider decides, with a margin on both sides.
    setWidth(std::max(buttonsWidth(), moneySlider->width()) + 2 * MARGIN);
    riskRatio->setPosition(width() - riskRatio->width() - RATIO_INSET, MARGIN);
    moneySlider->setPosition(MARGIN, riskRatio->bottom() + ABOVE_SLIDER);
    setHeight(placeButtons(moneySlider->bottom() + ABOVE_BUTTONS) + MARGIN);
    // Dark enough for white labels.
    drawBox({.top = 0x76878F, .bottom = 0x56676F});
    centreInSquare();
}

void RiskFieldController::fsMode() {
    setScale(FULL_SCREEN_SCALE);
    stretchButtons();
    moneySlider->fsMode();
    moneySlider->labelText->setTextColor(0xFFFFFF);
    riskRatio->fsMode();
    onResize();
}

void RiskFieldController::show(const PlayerData& playerData) {
    // The smaller of the player's money and the cap: 250'000 gives 100'000, while 30'000 stays as
    // it is.
    moneySlider->setValue(std::min(playerData.money, MAX_STAKE));
    onResize();
}

void RiskFieldController::onAccept() {
    // The first argument is the index of the ticked box, not the factor: x3 is sent as 1.
    CommandsManager::execute<RiskChooseCommand>(riskRatio->getValue(), moneySlider->getValue());
}

void RiskFieldController::onCancel() {
    broadcast("game", "updateActionPanel");
}

} // namespace zoltary
