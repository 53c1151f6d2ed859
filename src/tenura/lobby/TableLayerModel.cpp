/*
 * Finds lobby tables by id and empties all their seats, while the tables themselves stay in the
 * list.
 */
#include "tenura/lobby/TableLayerModel.h"

#include "core/ioc/Context.h"

#include <algorithm>

namespace zoltary {

void TableLayerModel::describeClass(ClassBuilder<TableLayerModel>& type) {
    type.named("gameui.lobbyscene.table.datavalue.TableLayerModel");
}

TableComponentModel* TableLayerModel::getTybleById(int32_t tableId) const {
    // The id is compared with tableIndex, not with the position in the vector.
    const auto found = std::ranges::find(tables, tableId, &TableComponentModel::tableIndex);
    return found == tables.end() ? nullptr : found->get();
}

void TableLayerModel::clear() {
    for (const auto& table : tables)
        table->clear();
}

} // namespace zoltary
