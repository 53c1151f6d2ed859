/*
 * Creates the records for every stake and size, but only one component per size. Changing the page
 * points those components at the next set of records.
 */
#include "gameui/lobbyscene/table/TablesLayer.h"

#include "gameui/lobbyscene/table/Stakes.h"
#include "gameui/lobbyscene/table/TableComponent.h"
#include "tenura/lobby/TableComponentModel.h"
#include "tenura/lobby/TableLayerModel.h"

namespace zoltary {

TablesLayer::TablesLayer(Link<TableLayerModel> tableLayerModel, double width, double height)
    : model_(std::move(tableLayerModel)) {
    setSize(width, height);
}

void TablesLayer::preinitialzie() {
    int32_t tableIndex = 0;
    for (const int32_t stake : STAKES) {
        // Sizes run inside stakes, so tables 0 to 2 share the first stake and 3 to 5 the second;
        // showPage relies on this order.
        for (const int32_t seats : TABLE_SIZES)
            model_->tables.push_back(
                make<TableComponentModel>(seats, tableIndex++, stake, TableComponentModel::GAME_MONEY));
    }
}

void TablesLayer::createChildren() {
    setMouseEnabled(false);
    for (const int32_t seats : TABLE_SIZES)
        tables.push_back(addComponent(make<TableComponent>(seats)));
    showPage(0);
}

void TablesLayer::layoutChildren() {
    // With a width of 700 and tables 200 wide, the pitch is 250 and the last table ends at 700.
    const double pitch = (width() - tables.back()->width()) / (tables.size() - 1);
    for (size_t index = 0; index < tables.size(); ++index)
        tables[index]->setPosition(index * pitch, 5);
}

void TablesLayer::showPage(int32_t page) {
    // Page 2, index 1 gives record 7: stake 1000 with 4 seats, matching the component's seat
    // count.
    for (size_t index = 0; index < tables.size(); ++index)
        tables[index]->setModel(*model_->tables.at(page * tables.size() + index));
}

} // namespace zoltary
