#pragma once

namespace zoltary {

class ClassRegistry;

/// The classes of this layer that the configuration may name.
void addUiClasses(ClassRegistry& registry);

} // namespace zoltary
