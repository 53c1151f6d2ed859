#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class GameData;
class Label;

/// The number and the pot of the running game.
class GameInfoWindow : public UIComponent {
public:
    using UIComponent::UIComponent;

    void show(const GameData& gameData);

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::shared_ptr<Label> gameLine_;
    std::shared_ptr<Label> potLine_;
};

} // namespace zoltary
