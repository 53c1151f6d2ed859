/*
 * Fills the one class registry with the core, tenura, UI and game UI classes, each layer through a
 * function of its own.
 */
#include "app/ClassesRef.h"

#include "core/CoreClasses.h"
#include "core/ioc/ClassRegistry.h"
#include "gameui/GameUiClasses.h"
#include "tenura/TenuraClasses.h"
#include "ui/UiClasses.h"

namespace zoltary {

void ClassesRef::registerAll() {
    ClassRegistry& registry = ClassRegistry::instance();
    addCoreClasses(registry);
    addTenuraClasses(registry);
    addUiClasses(registry);
    addGameUiClasses(registry);
}

} // namespace zoltary
