#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <vector>

namespace zoltary {

class Caption;
class SpriteButton;
class UIComponent;

/// The buttons of a panel in the right margin of the game screen, which all look and line up alike.
class PanelButtons {
public:
    static constexpr double GAP = 5;
    /// How the buttons' backgrounds are stretched.
    static constexpr Size FULL_SCREEN{0.9, 2.9};
    static constexpr Size ONE_COLUMN{1.3, 3.55};
    static constexpr double LABEL_SIZE = 15;

    std::shared_ptr<SpriteButton> add(UIComponent& panel, Caption label);
    void stretch(Size scale);
    /// Labels `factor` times their usual size, which they shrink from to fit their buttons.
    void enlargeLabels(double factor);
    /// Row by row from (`left`, 0). Gives the right and the bottom edge.
    Size arrange(int perRow, double left = 0);

private:
    std::vector<std::shared_ptr<SpriteButton>> buttons_;
};

} // namespace zoltary
