#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;
class Label;

/// A city tile's name, and the price that a player who lands there would pay. Upright on every row.
class FieldViewTextLayer : public UIComponent {
public:
    explicit FieldViewTextLayer(const Field& fieldData) : fieldData_(fieldData) {}

    /// Starts the count toward the field's present price.
    void updateData();
    void relayout(double width, double height);
    /// Ends the count at once.
    void settle();

    /// The price being shown.
    double viewValue = 0;

protected:
    void createChildren() override;

private:
    int32_t price() const;
    void applyColors();
    void showPrice(double value);

    const Field& fieldData_;
    std::shared_ptr<Label> nameText_;
    std::shared_ptr<Label> priceText_;
};

} // namespace zoltary
