/*
 * Registers DisplayManager so that it can be created by name.
 */
#include "ui/UiClasses.h"

#include "core/ioc/ClassRegistry.h"
#include "ui/display/DisplayManager.h"

namespace zoltary {

void addUiClasses(ClassRegistry& registry) {
    registry.add<DisplayManager>();
}

} // namespace zoltary
