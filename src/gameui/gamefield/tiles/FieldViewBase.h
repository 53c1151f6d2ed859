#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;

/// A tile of the board. Whatever its row it has the logical size of an upright tile, and what it draws is
/// centred on that box.
class FieldViewBase : public UIComponent {
public:
    FieldViewBase(Field& fieldData, double width, double height);

    /// Ends the tile's own animations at once, and shows the field as it is.
    virtual void settle() {}

    Field& fieldData;

protected:
    void preinitialzie() override;
};

/// The picture of a field, at its size on the board.
std::shared_ptr<DisplayNode> createFieldIcon(const Field& field);

} // namespace zoltary
