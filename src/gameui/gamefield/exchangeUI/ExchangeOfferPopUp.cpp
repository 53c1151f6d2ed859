/*
 * Words the proposal held in GameData and sends the player's answer as a command. show() builds
 * the text and lays the box out again, so that its height follows the text while the width stays
 * fixed. Either answer ends with the event hideOfferPopUp.
 */
#include "gameui/gamefield/exchangeUI/ExchangeOfferPopUp.h"

#include "tenura/core/GameData.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/DealCommands.h"
#include "tenura/gamefield/Field.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

/// Any higher, and a long list of fields would push the buttons off the screen.
constexpr Size INFO_TEXT{250, 200};
constexpr Size BUTTON_STRETCH{1, 2.2};
constexpr double GAP = 8;

// Joins the names with single spaces, and puts none before the first: "Rome" and "Oslo" give "Rome
// Oslo". An empty list gives an empty string.
std::string namesOf(const std::vector<Field*>& fields) {
    std::string names;
    for (const Field* field : fields)
        names += (names.empty() ? "" : " ") + field->name();
    return names;
}

// The caller makes sure that playerToExchange is set. Lists without fields and prices of 0 are
// left out.
std::string termsOf(const ExchangeFieldsModel& offer) {
    std::string text = localized("exchangeUiExchangeHeader", offer.playerToExchange->playerName) + "\n\n";
    if (!offer.offerFields.empty())
        text += localized("exchangeUiExchangeOfferCities", namesOf(offer.offerFields)) + "\n\n";
    if (!offer.wantedFields.empty())
        text += localized("exchangeUiExchangeWantCities", namesOf(offer.wantedFields)) + "\n\n";
    // The prices are named from the proposer's side: what he wants is what the local player would
    // pay.
    if (offer.wantedPrice != 0)
        text += localized("exchangeUiExchangePayHint", offer.wantedPrice) + "\n";
    if (offer.offerPrice != 0)
        text += localized("exchangeUiExchangeWantPayHint", offer.offerPrice);
    // Cuts the line breaks left by whichever part came last, which would make the label taller.
    // For "A" and two breaks the last other character is at 0, so one character is kept.
    return text.substr(0, text.find_last_not_of('\n') + 1);
}

} // namespace

ExchangeOfferPopUp::ExchangeOfferPopUp(GameData& gameData) : gameData_(&gameData) {}

void ExchangeOfferPopUp::createChildren() {
    infoText_ = addInfoText("", INFO_TEXT.width, INFO_TEXT.height);
    infoText_->setPosition(MARGIN, MARGIN);
    addButtons(textKey("exchangeUiAccept"), textKey("exchangeUiCancel"), 14);
    // Stretched before the first layout, which reads the buttons' size.
    stretchButtons(BUTTON_STRETCH);
    // It reaches over the fields, which must not be pressed through it.
    setMouseEnabled(true);
}

void ExchangeOfferPopUp::layoutChildren() {
    WizardBox::layoutChildren();
    setWidth(INFO_TEXT.width + 2 * MARGIN);
    setHeight(placeButtons(infoText_->bottom() + GAP) + GAP);
    drawBox({});
}

void ExchangeOfferPopUp::show() {
    const ExchangeFieldsModel& offer = gameData_->exchangeFieldsOffer;
    // There is nothing to describe without a partner, so the box asks to be hidden and keeps its
    // old text.
    if (!offer.playerToExchange)
        return broadcast("game", "hideOfferPopUp");
    infoText_->setText(termsOf(offer));
    onResize();
}

void ExchangeOfferPopUp::onAccept() {
    CommandsManager::execute<ExchangeAcceptCommand>();
    broadcast("game", "hideOfferPopUp");
}

void ExchangeOfferPopUp::onCancel() {
    CommandsManager::execute<ExchangeCancelCommand>();
    broadcast("game", "hideOfferPopUp");
}

} // namespace zoltary
