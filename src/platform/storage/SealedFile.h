#pragma once

#include "platform/storage/CredentialStore.h"

namespace zoltary {

/// Unreadable when the file was changed or the key is not the one that it was sealed with.
Credential readSealedFile(const std::string& path, const std::string& keyPath);
/// Encrypts with the key in `keyPath`, which is drawn at random when there is none yet.
bool writeSealedFile(const std::string& path, const std::string& keyPath, const std::string& secret);

} // namespace zoltary
