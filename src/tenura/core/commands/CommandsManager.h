#pragma once

#include "core/ioc/Context.h"

namespace zoltary {

/// Runs a command by its class, as in CommandsManager::execute<SellFieldCommand>(field).
class CommandsManager : public Object {
public:
    /// Throws for a command that has no bean.
    template <class Command, class... Arguments>
    static void execute(Arguments&&... arguments) {
        bean<Command>()->execute(std::forward<Arguments>(arguments)...);
    }
};

} // namespace zoltary
