#pragma once

#include "standin/rules/world/World.h"

namespace standin {

// What a social sign-in hands to the client.
struct SocialLogin {
    std::string userId;
    std::string token;
};

// Decides whose login is good. An account is made at its first login.
class Credentials {
public:
    Credentials(World& world, std::function<void(Account&)> onNewAccount);

    // Both give nothing for a refused login.
    Account* checkGuest(const std::string& login, const std::string& password);
    Account* checkSocial(const std::string& userId, const std::string& token);

    // The test sign-in page's side: one name is one person, and needs no password.
    SocialLogin signIn(const std::string& name);
    std::optional<SocialLogin> findByToken(const std::string& token) const;
    void revoke(const std::string& token) { namesByToken_.erase(token); }

private:
    struct Guest {
        UserId user;
        std::string password;
    };

    Account& create(const std::string& name);

    World& world_;
    std::function<void(Account&)> onNewAccount_;
    Random random_;
    std::map<std::string, Guest> guests_;
    std::map<std::string, UserId> socialUsers_;
    std::map<std::string, std::string> namesByToken_;
};

} // namespace standin
