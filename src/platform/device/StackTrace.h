#pragma once

#include <exception>
#include <string>

namespace zoltary {

/// Where the error was thrown, innermost call first: one "at module+0xoffset" a line, for addr2line.
/// Only the latest throw of the client's own code is remembered; any other error gives the empty text.
std::string stackTraceOf(const std::exception& error);

} // namespace zoltary
