#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zoltary {

/// Base of the client's own errors. The number goes into error reports.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int number = 0) : runtime_error(message), number_(number) {}

    int number() const { return number_; }

private:
    int number_;
};

/// Replaces the default handler, which writes the error to standard error.
void setUncaughtErrorHandler(std::function<void(const std::exception&)> handler);

/// Sees every uncaught error before the handler does, whichever handler is set.
void setUncaughtErrorWatcher(std::function<void(const std::exception&)> watcher);

/// Runs one entry from the platform (a frame, a timer, a socket, an input). What it throws goes to the
/// uncaught-error handler and no further.
void runGuarded(const std::function<void()>& entry);

/// One line on standard error, for a fault that whoever runs the client has to know of.
void logError(std::string_view line);

/// A line for developers, written only while the environment holds ZOLTARY_DEBUG.
void logDebug(std::string_view line);
/// Sees every line for developers, written or not.
void setDebugWatcher(std::function<void(std::string_view)> watcher);

/// "Field" for zoltary::Field and for a pointer to it.
std::string simpleTypeName(const std::type_info& type);

} // namespace zoltary
