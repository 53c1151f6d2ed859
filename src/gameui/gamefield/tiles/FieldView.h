#pragma once

#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "ui/components/Placement.h"

namespace zoltary {

/// The tile of a special field: its picture, which is drawn for its row and is never turned.
class FieldView : public FieldViewBase {
public:
    using FieldViewBase::FieldViewBase;

protected:
    void createChildren() override { centreIn(addChild(createFieldIcon(fieldData)), area()); }
};

} // namespace zoltary
