#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;

/// The card of a field: its fixed prices, or what it does. Made anew for each showing, in the language in
/// use.
class CardPreview : public UIComponent {
public:
    explicit CardPreview(const Field& field) : field_(field) {}

protected:
    void createChildren() override;

private:
    const Field& field_;
};

} // namespace zoltary
