#pragma once

namespace zoltary {

class ClassRegistry;

/// The classes of this layer that the configuration may name.
void addCoreClasses(ClassRegistry& registry);

} // namespace zoltary
