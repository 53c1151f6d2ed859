/*
 * Runs a proposal in three steps on a model that is owned elsewhere. The event playerSelected
 * leads from the partner to the fields, and the accept button leads on to the money and then
 * sends. Each step goes through enterStep(), which sets texts, visibility and the accept button
 * together and then lays the box out again.
 */
#include "gameui/gamefield/exchangeUI/ExchangeFieldsUI.h"

#include "gameui/gamefield/exchangeUI/ExchangeMoneyControll.h"
#include "tenura/core/ExchangeFieldsModel.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/DealCommands.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace zoltary {
namespace {

/// Two lines: with a third, the money step would not fit inside the ring of fields.
constexpr Size INFO_TEXT{170, 44};
constexpr double GAP = 6;

} // namespace

void ExchangeFieldsUI::createChildren() {
    infoText_ = addInfoText("", INFO_TEXT.width, INFO_TEXT.height);
    exchangeMoneyControll = addComponent(make<ExchangeMoneyControll>(model_));
    addButtons("", textKey("exchangeUiCancel"), 14);
}

void ExchangeFieldsUI::initialize() {
    describe("game", "playerSelected", {this, &ExchangeFieldsUI::selectCitiesStep});
    describe("game", "fieldSelected", {this, &ExchangeFieldsUI::refreshAccept});
    selectPlayerStep();
}

void ExchangeFieldsUI::layoutChildren() {
    WizardBox::layoutChildren();
    // The width comes first, since the text and the buttons are placed within it. The height
    // follows from where the buttons end.
    setWidth(std::max(buttonsWidth(), exchangeMoneyControll->width()) + 2 * MARGIN);
    placeIn(infoText_, area(), Anchor::TOP, MARGIN);
    placeBelow(exchangeMoneyControll, infoText_, GAP);
    // The money controls keep their place below the text while hidden, but the box closes up over
    // it until the money step.
    const double contentEnd = state_ == Step::Money ? exchangeMoneyControll->bottom() : infoText_->bottom();
    setHeight(placeButtons(contentEnd + GAP) + MARGIN);
    drawBox({});
    centreInSquare();
}

void ExchangeFieldsUI::fsMode() {
    setScale(FULL_SCREEN_SCALE);
    stretchButtons();
    exchangeMoneyControll->fsMode();
    onResize();
}

void ExchangeFieldsUI::show() {
    model_.clear();
    // The model is emptied before the step is entered, because refreshAccept() reads it there.
    selectPlayerStep();
    broadcast("game", "showExchangePlayers");
}

void ExchangeFieldsUI::selectPlayerStep() {
    enterStep(Step::Player, "exchangeUiSelectPlayerHint", "exchangeUiNext");
}

void ExchangeFieldsUI::selectCitiesStep() {
    broadcast("game", "showExchangeFields");
    enterStep(Step::Fields, "exchangeUiSelectCitiesHint", "exchangeUiNext");
}

void ExchangeFieldsUI::selectPriceStep() {
    // Sets the limits from the players' present money and puts both amounts back to 0.
    exchangeMoneyControll->show();
    enterStep(Step::Money, "exchangeUiSelectHint", "exchangeUiAccept");
}

void ExchangeFieldsUI::enterStep(Step step, std::string_view hintKey, std::string_view acceptKey) {
    state_ = step;
    infoText_->setCaption(textKey(hintKey));
    acceptButton->setLabel(textKey(acceptKey));
    acceptButton->setVisible(step != Step::Player);
    exchangeMoneyControll->setVisible(step == Step::Money);
    refreshAccept();
    // The accept button may have appeared or gone, which moves the cancel button and changes the
    // height.
    onResize();
}

void ExchangeFieldsUI::refreshAccept() {
    // Fields from one side are enough, so a field can be asked for against money alone. Without a
    // field on either side there is no going on.
    acceptButton->setDisabled(model_.offerFields.empty() && model_.wantedFields.empty());
}

void ExchangeFieldsUI::onAccept() {
    // The accept button is hidden in the player step, so a press comes from the fields or the
    // money step.
    if (state_ == Step::Money)
        return sendProposal();
    broadcast("game", "hideExchangeFields");
    selectPriceStep();
}

void ExchangeFieldsUI::sendProposal() {
    // The amounts live in the sliders until now, and must be in the model before the command gets
    // it.
    model_.wantedPrice = exchangeMoneyControll->wantedPrice();
    model_.offerPrice = exchangeMoneyControll->offerPrice();
    CommandsManager::execute<ExchangeFieldsCommand>(model_);
    for (const char* type : {"showWaiting", "hideExchangeUI", "hideExchangeFields"})
        broadcast("game", type);
}

void ExchangeFieldsUI::onCancel() {
    for (const char* type : {"hideExchangeFields", "cancelExchangeUI", "hideExchangeUI"})
        broadcast("game", type);
    // Drops the picks of the abandoned proposal. After sendProposal() this is left to the next
    // show().
    model_.clear();
}

} // namespace zoltary
