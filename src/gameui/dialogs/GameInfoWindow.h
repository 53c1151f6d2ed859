#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class GameData;
class TextField;

/// The number and the pot of the running game.
class GameInfoWindow : public UIComponent {
public:
    using UIComponent::UIComponent;

    void show(const GameData& gameData);

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::shared_ptr<TextField> gameLine_;
    std::shared_ptr<TextField> potLine_;
};

} // namespace zoltary
