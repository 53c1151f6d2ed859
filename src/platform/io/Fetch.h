#pragma once

#include "platform/events/Object.h"
#include "platform/io/Bytes.h"

#include <functional>

namespace zoltary {

using OnFetched = std::function<void(const Bytes& bytes)>;
using OnFetchFailed = std::function<void(const std::string& reason)>;

// Exactly one of the two functions runs: later, through the clock, and only while the owner lives.

/// Reads one of the files that are shipped with the client; see applicationFile() for the path.
void fetchFile(std::string_view relativePath, const Object* owner, OnFetched onBytes, OnFetchFailed onError);

/// Speaks only HTTP and HTTPS, after a redirect too. Gives up after 15 s and refuses more than 8 MiB.
void fetchUrl(std::string_view url, const Object* owner, OnFetched onBytes, OnFetchFailed onError);

} // namespace zoltary
