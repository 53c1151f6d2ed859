#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class TableButton;
class TableComponentModel;

/// A lobby table with 3, 4 or 5 seats round it.
class TableComponent : public UIComponent {
public:
    explicit TableComponent(int32_t sitCount) : sitCount(sitCount) {}

    /// The record has `sitCount` seats.
    void setModel(TableComponentModel& table);

    const int32_t sitCount;
    Link<TableComponentModel> tableComponentModel;

protected:
    void createChildren() override;

private:
    void addSeats();
    void addRibbon();

    std::vector<std::shared_ptr<TableButton>> buttons_;
    std::shared_ptr<Label> label_;
};

} // namespace zoltary
