#pragma once

#include "core/datavalue/Moderator.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"

namespace zoltary {

class FieldViewBackground;
class FieldViewTextLayer;

/// The tile of a city or a transport field. It follows its field by itself.
class CityFieldView : public FieldViewBase {
public:
    using FieldViewBase::FieldViewBase;

    void settle() override;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void redraw();

    Moderator moderator_;
    std::shared_ptr<FieldViewBackground> backgroundView_;
    std::shared_ptr<FieldViewTextLayer> fieldViewText_;
};

} // namespace zoltary
