#pragma once

#include <string>

namespace zoltary {

struct Credential {
    /// Unreadable: one was stored, but cannot be had just now; the keyring may be locked.
    enum class State { Missing, Found, Unreadable };

    State state = State::Missing;
    std::string secret;
};

/// Protected storage for passwords: the desktop's keyring where there is one, else an encrypted file that
/// only its owner can read. A call may wait for the keyring. Names are plain words.
class CredentialStore {
public:
    static CredentialStore& instance();
    /// Does not own. With null, the device's storage is used again.
    static void setInstance(CredentialStore* store);

    virtual ~CredentialStore() = default;

    virtual Credential read(const std::string& name) = 0;
    /// False when nothing was stored. A credential that is unreadable just now is never replaced.
    bool write(const std::string& name, const std::string& secret);

protected:
    virtual bool store(const std::string& name, const std::string& secret) = 0;
};

} // namespace zoltary
