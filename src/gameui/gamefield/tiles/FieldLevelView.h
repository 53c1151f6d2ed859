#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;

/// A tile's strip in the colours of its group, on which the branches stand.
class FieldLevelView : public UIComponent {
public:
    FieldLevelView(const Field& fieldData, double width, double height);

    /// The icons of a new level drop onto the strip one after the other.
    void showLevel(int level);
    /// Puts the icons that are still falling on their places.
    void settle() { buildIcons(false); }

protected:
    void createChildren() override;

private:
    void buildIcons(bool animated);

    const Field& fieldData_;
    int currentLevel_ = 0;
};

} // namespace zoltary
