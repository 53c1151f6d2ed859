#pragma once

namespace zoltary {

class ClassRegistry;

/// Makes the scenes and their controllers known to the configuration.
void addGameUiClasses(ClassRegistry& registry);

} // namespace zoltary
