/*
 * Keeps credentials in a map in memory, which a test can fill, inspect or lock.
 */
#pragma once

#include "platform/storage/CredentialStore.h"
#include "support/Replacement.h"

#include <map>

namespace zoltary {

class FakeCredentialStore : public Replacement<CredentialStore> {
public:
    Credential read(const std::string& name) override {
        // Comes before the lock: a name that is not stored gives a default Credential even while
        // locked, and a stored one becomes Unreadable.
        if (!secrets.contains(name))
            return {};
        return locked ? Credential{Credential::State::Unreadable}
                      : Credential{Credential::State::Found, secrets[name]};
    }

    std::map<std::string, std::string> secrets;
    /// Nothing can be read or written.
    bool locked = false;

private:
    bool store(const std::string& name, const std::string& secret) override {
        if (!locked)
            secrets[name] = secret;
        return !locked;
    }
};

} // namespace zoltary
