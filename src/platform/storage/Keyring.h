#pragma once

#include "platform/storage/CredentialStore.h"

namespace zoltary {

/// Unreadable while the desktop has no keyring, or the user leaves it locked.
Credential readFromKeyring(const std::string& entry);
bool writeToKeyring(const std::string& entry, const std::string& secret);

} // namespace zoltary
