#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class TableComponent;
class TableLayerModel;

/// The three tables of one stake, side by side. Making it fills the model with the tables of all stakes.
class TablesLayer : public UIComponent {
public:
    TablesLayer(Link<TableLayerModel> tableLayerModel, double width, double height);

    /// The page is an index into STAKES.
    void showPage(int32_t page);

    std::vector<std::shared_ptr<TableComponent>> tables;

protected:
    void preinitialzie() override;
    void createChildren() override;
    void layoutChildren() override;

private:
    Link<TableLayerModel> model_;
};

} // namespace zoltary
