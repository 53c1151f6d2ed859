#pragma once

#include "platform/io/Bytes.h"

#include <optional>

namespace zoltary {

/// Absent when the file cannot be read.
std::optional<Bytes> readWholeFile(const std::string& path);

/// Replaces the file all at once or not at all, and lets only its owner read it.
bool writePrivateFile(const std::string& path, std::span<const uint8_t> bytes);

/// Also true when it cannot be told, so that what may be there is not taken for missing.
bool mayExist(const std::string& path);

} // namespace zoltary
