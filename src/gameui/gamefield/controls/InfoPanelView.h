#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class DataBusEvent;
class GameData;
class GameField;
class Label;

/// The hint in the middle of the board: what a landing or a notice means. The last one wins.
class InfoPanelView : public UIComponent {
public:
    InfoPanelView(GameData& gameData, GameField& gameField);

    /// The dice are thrown where the hint stands.
    void makeWayForDice();
    void returnAfterDice();
    /// Empty, and ready to show the next hint at once.
    void reset();

protected:
    void createChildren() override;
    void initialize() override;

private:
    void showHint(const std::string& text, double drop = 0);
    void showBuyInfo();
    void showRecketInfo();
    void showCard(const DataBusEvent& card);
    void hideHint();

    Link<GameData> gameData_;
    Link<GameField> gameField_;
    std::shared_ptr<Label> hint_;
};

} // namespace zoltary
