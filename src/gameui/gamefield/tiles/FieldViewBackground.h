#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;
class FieldLevelView;

/// A city tile without its words. It is turned so that the strip faces the middle of the board; the picture
/// stays upright.
class FieldViewBackground : public UIComponent {
public:
    FieldViewBackground(const Field& fieldData, double width, double height);

    /// Shows the field's owner, mortgage and level.
    void updateView();
    void drawOverlay();
    void settle();

    /// The white card, as it lies after the turn.
    Rect backgroundBorder;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    /// The card before the turn.
    Rect card() const;

    const Field& fieldData_;
    std::shared_ptr<Sprite> backgroundContainer_;
    std::shared_ptr<Sprite> overlayContainer_;
    std::shared_ptr<DisplayNode> iconView_;
    std::shared_ptr<FieldLevelView> levelIndicator_;
};

} // namespace zoltary
