#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/events/Event.h"
#include "platform/events/Link.h"
#include "platform/events/Object.h"

namespace zoltary {

class TablesLayer;
class UserDataManager;

/// Judges a press on a seat, marks the seat at once and then tells the server. The mark stays until a notice
/// changes it.
class TableController : public Object {
public:
    static void describeClass(ClassBuilder<TableController>& type);

    void initialize(TablesLayer& tablesLayer);

    Link<UserDataManager> userDataManager;

private:
    void onSeatPress(const Event& event);
};

} // namespace zoltary
