#pragma once

#include "core/ioc/ClassFwd.h"
#include "tenura/lobby/TableComponentModel.h"

namespace zoltary {

/// The lobby's tables. There are none until the lobby view has been built.
class TableLayerModel : public Object {
public:
    static void describeClass(ClassBuilder<TableLayerModel>& type);

    TableComponentModel* getTybleById(int32_t tableId) const;
    /// Vacates every seat of every table.
    void clear();

    std::vector<std::shared_ptr<TableComponentModel>> tables;
};

} // namespace zoltary
