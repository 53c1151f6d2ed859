#pragma once

#include <string>

namespace zoltary {

/// The only key to a guest's account.
struct GuestCredentials {
    /// The stored pair. Where there is none that this client could have made, a new one is made and stored.
    static GuestCredentials obtain();

    std::string login;
    std::string password;
};

} // namespace zoltary
