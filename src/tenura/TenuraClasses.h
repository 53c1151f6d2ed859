#pragma once

namespace zoltary {

class ClassRegistry;

/// Makes the models, services, commands and packet listeners known to the configuration.
void addTenuraClasses(ClassRegistry& registry);

} // namespace zoltary
