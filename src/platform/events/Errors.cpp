/*
 * Stops exceptions at the platform's entries and writes the log lines. runGuarded() catches what
 * an entry throws, and handleUncaught() shows it to the watcher and then gives it to the handler,
 * or to standard error when none is set. The handler and both watchers are shared by the whole
 * process, and setting an empty function removes one.
 */
#include "platform/events/Errors.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace zoltary {
namespace {

std::function<void(const std::exception&)> uncaughtErrorHandler;
std::function<void(std::string_view)> debugWatcher;
std::function<void(const std::exception&)> uncaughtErrorWatcher;

void handleUncaught(const std::exception& error) {
    if (uncaughtErrorWatcher)
        uncaughtErrorWatcher(error);
    if (!uncaughtErrorHandler)
        return logError(error.what());
    // A handler may fail as well; the line then names both errors, so that the first is not lost.
    try {
        uncaughtErrorHandler(error);
    } catch (const std::exception& second) {
        logError(std::string(second.what()) + ", while handling: " + error.what());
    }
}

} // namespace

void setUncaughtErrorHandler(std::function<void(const std::exception&)> handler) {
    uncaughtErrorHandler = std::move(handler);
}

void setUncaughtErrorWatcher(std::function<void(const std::exception&)> watcher) {
    uncaughtErrorWatcher = std::move(watcher);
}

void runGuarded(const std::function<void()>& entry) {
    try {
        entry();
    } catch (const std::exception& error) {
        handleUncaught(error);
    } catch (...) {
        // Without a std::exception there is nothing to pass on, so neither watcher nor handler
        // hears of it.
        logError("something that is not an error was thrown");
    }
}

void logError(std::string_view line) {
    // A string_view need not end in a zero byte, so its length is given as the precision.
    std::fprintf(stderr, "zoltary: %.*s\n", static_cast<int>(line.size()), line.data());
}

void setDebugWatcher(std::function<void(std::string_view)> watcher) {
    debugWatcher = std::move(watcher);
}

void logDebug(std::string_view line) {
    if (debugWatcher)
        debugWatcher(line);
    if (std::getenv("ZOLTARY_DEBUG"))
        logError(line);
}

std::string simpleTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    // Cutting comes before the search for the scope: "zoltary::Link<zoltary::Field>*" becomes
    // "zoltary::Link" and then "Link", where rfind on the whole text would give "Field>*".
    name = name.substr(0, name.find_first_of("*<"));
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace zoltary
