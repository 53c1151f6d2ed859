/*
 * Stacks two sliders of the same build, one for each side's money, and hands out their amounts
 * when the proposal is sent.
 */
#include "gameui/gamefield/exchangeUI/ExchangeMoneyControll.h"

#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"
#include "tenura/core/ExchangeFieldsModel.h"
#include "tenura/player/PlayerData.h"

namespace zoltary {
namespace {

constexpr double GAP = 15;

} // namespace

void ExchangeMoneyControll::createChildren() {
    setMouseEnabled(false);
    mySlider = addComponent(make<ExchangeSlider>(textKey("exchangeSliderYouHint")));
    hisSlider = addComponent(make<ExchangeSlider>(textKey("exchangeSliderWantHint")));
}

void ExchangeMoneyControll::layoutChildren() {
    UIComponent::layoutChildren();
    hisSlider->setY(mySlider->bottom() + GAP);
    // Both sliders have the same width, so the lower one gives the extent of the pair.
    setSize(hisSlider->right(), hisSlider->bottom());
}

void ExchangeMoneyControll::show() {
    // Both players must be known, or the sliders keep their former limits and amounts.
    if (!model_.myPlayer || !model_.playerToExchange)
        return;
    // setValue() takes the limit and not the amount: with 500 in hand the slider spans 0 to 500
    // and starts at 0.
    mySlider->setValue(model_.myPlayer->money);
    hisSlider->setValue(model_.playerToExchange->money);
}

void ExchangeMoneyControll::fsMode() {
    mySlider->fsMode();
    hisSlider->fsMode();
    onResize();
}

int32_t ExchangeMoneyControll::offerPrice() const {
    return mySlider->getValue();
}

int32_t ExchangeMoneyControll::wantedPrice() const {
    return hisSlider->getValue();
}

} // namespace zoltary
