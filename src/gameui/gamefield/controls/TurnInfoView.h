#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class GameData;
class Label;

/// Whose turn it is, and its number.
class TurnInfoView : public UIComponent {
public:
    explicit TurnInfoView(GameData& gameData);

    /// Empty until the next game's first turn.
    void reset();

protected:
    void createChildren() override;
    void initialize() override;

private:
    void showTurn();

    Link<GameData> gameData_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Label> turn_;
};

} // namespace zoltary
