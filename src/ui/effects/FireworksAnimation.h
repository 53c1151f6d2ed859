#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// Starts tinted bursts at random places of the scene's square for as long as it is updated.
class FireworksAnimation : public UIComponent {
public:
    static constexpr int MAX_SPRITES_NUM = 10;

    using UIComponent::UIComponent;

    void update(const WorldStep& worldStep = {}) override;

private:
    void launch();
};

} // namespace zoltary
