#pragma once

#include "ui/components/UIComponent.h"
#include "ui/textengine/SmilesMap.h"

namespace zoltary {

/// The emoticon picker: two rows of smiles.
class SmilesViewControll : public UIComponent {
public:
    /// A DataBusEvent whose data is the code of the smile that was pressed.
    static constexpr std::string_view SELECT_SMILE = "selectSmile";

    /// `rows` is the index of the last smile of the first row.
    SmilesViewControll(int32_t rows, const SmilesMap& smilesMap) : rows_(rows), smilesMap_(smilesMap) {}

protected:
    void createChildren() override;

private:
    std::shared_ptr<UIComponent> createCell(int index);

    int32_t rows_;
    const SmilesMap& smilesMap_;
};

} // namespace zoltary
