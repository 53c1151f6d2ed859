#pragma once

#include "gameui/gamefield/board/BoardState.h"
#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class DataBusEvent;
class FieldInfoPopup;
class FieldInfoPopupController;
class FieldViewBase;
class SpriteAnimator;

/// The ring of tiles, and what the player does on it: picking fields, and looking at their cards.
class GameFieldView : public UIComponent {
public:
    GameFieldView(GameField& gameField, GameData& gameData);
    ~GameFieldView() override;

    /// Deals the tiles from a pile in the start corner.
    void placeFields();
    /// Ends every selection and animation, and shows the fields as they are now.
    void reset();

    BoardState state() const { return state_; }
    FieldViewBase& tileAt(int index) const { return *gameFieldsList_.at(index); }

    /// Whoever uses it sets its colour first; a node keeps the copy that it was given.
    GlowFilter outlineFilter{.color = 0x777777, .alpha = 0.7, .blurX = 6.35, .strength = 4, .quality = 3};

protected:
    void createChildren() override;
    void initialize() override;

private:
    void enter(BoardState state);
    void outline(const Field& field);
    void clearOutlines();
    void dimWhatIsNotOffered();
    void onPressed(const Event& event);
    void pick(Field& field);
    void pickForExchange(Field& field);
    void onPointerOut();
    void hideCard();
    void outlineOwner();

    // GameFieldViewEffects.cpp
    void stopEffects();
    void highlightPurchase(const DataBusEvent& event);

    Link<GameField> gameField_;
    Link<GameData> gameData_;
    std::vector<std::shared_ptr<FieldViewBase>> gameFieldsList_;
    BoardState state_ = BoardState::normalState;
    /// What can still be picked in the present state.
    std::vector<Field*> offered_;
    /// The tile whose card is shown or awaited.
    Link<FieldViewBase> fieldToSelect_;
    std::shared_ptr<SpriteAnimator> blickAnim_;
    std::unique_ptr<FieldInfoPopupController> fieldInfoPopupController_;
};

} // namespace zoltary
