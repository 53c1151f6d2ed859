/*
 * Builds the player's action buttons with an end-turn button below them, and arranges them in one
 * column or in two. The six actions live in a shared button group that stretches and places them,
 * while the end-turn button has its own style, label size and picture and is treated separately in
 * each step. Choosing an arrangement only stores it and resizes the parts; layoutChildren reads it
 * when it sets the positions.
 */
#include "gameui/gamefield/controls/ControlPanel.h"

#include "ui/Toolkit.h"
#include "ui/controls/BgButton.h"

namespace zoltary {
namespace {

constexpr double COLUMN_INDENT = 35;
constexpr auto END_TURN_PICTURE = "res/tenura/ui/game/chat/endturnbutton_background.png";
constexpr auto SURRENDER_PICTURE = "res/tenura/ui/game/chat/endturnbutton_backgroundSurrneder.png";

} // namespace

void ControlPanel::createChildren() {
    setMouseEnabled(false);
    upgradeButton = addAction("controlPanelBuldBranch");
    sellButton = addAction("controlPanelSell");
    mortgageButton = addAction("controlPanelMortgage");
    buyButton = addAction("controlPanelBuy");
    exchangButton = addAction("controlPanelExchange");
    drawButton = addAction("controlPanelDraw");
    endTurnButton =
        addComponent(make<BgButton>(styles().getStyle("endTurnButtonStyle"), textKey("controlPanelEndTurn")));
}

std::shared_ptr<SpriteButton> ControlPanel::addAction(std::string_view key) {
    auto button = buttons_.add(*this, textKey(key));
    // Every action starts disabled, and nothing in this class enables it: that is left to whoever
    // uses the public buttons.
    button->setDisabled(true);
    return button;
}

void ControlPanel::fsMode() {
    setArrangement(false);
}

void ControlPanel::linearLayout() {
    setArrangement(true);
}

void ControlPanel::setArrangement(bool isLinear) {
    // Stored before onResize, as the layout depends on it.
    isLinear_ = isLinear;
    buttons_.stretch(isLinear ? PanelButtons::ONE_COLUMN : PanelButtons::FULL_SCREEN);
    // The end-turn background keeps the full-screen scale in both arrangements; only the action
    // buttons change theirs. Its pattern is set again once the scale is known.
    endTurnButton->background->setScale(PanelButtons::FULL_SCREEN.width, PanelButtons::FULL_SCREEN.height);
    endTurnButton->setBackground(endTurnButton->backgroundPattern);
    onResize();
}

void ControlPanel::enlargeLabels(double factor) {
    buttons_.enlargeLabels(factor);
    // The style's size, read before the first enlargement.
    if (!endTurnLabelSize_)
        endTurnLabelSize_ = endTurnButton->textSize();
    // The factor applies to the first size and not to the last one: from 20, a factor of 1.5 gives
    // 30, and 1.2 after that gives 24.
    if (endTurnLabelSize_)
        endTurnButton->setTextSize(*endTurnLabelSize_ * factor);
}

void ControlPanel::showSurrender(bool isSurrender) {
    endTurnButton->setLabel(textKey(isSurrender ? "controlPanelEndTurnSurrender" : "controlPanelEndTurn"));
    endTurnButton->setBackground(pictureData(isSurrender ? SURRENDER_PICTURE : END_TURN_PICTURE));
}

void ControlPanel::layoutChildren() {
    UIComponent::layoutChildren();
    const Size actions = isLinear_ ? buttons_.arrange(1, COLUMN_INDENT) : buttons_.arrange(2);
    endTurnButton->setPosition(0, actions.height + PanelButtons::GAP);
    // In one column the width runs to the right edge of the end-turn button, and in two columns it
    // is that of the actions.
    setSize(isLinear_ ? endTurnButton->right() : actions.width, endTurnButton->bottom());
}

} // namespace zoltary
