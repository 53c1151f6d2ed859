/*
 * Matches logins to accounts, in one way for guests and in another for social users. Guests are
 * known by login and password, social users by a token that signIn hands out and checkSocial later
 * looks up. Both ways make missing accounts through create, which also tells the owner of this
 * object about them.
 */
#include "standin/rules/lobby/Credentials.h"

namespace standin {

namespace {

constexpr std::string_view GUEST_PREFIX = "MİSAFİR ";
constexpr size_t GUEST_LETTERS_SHOWN = 4;
constexpr std::string_view TOKEN_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t TOKEN_LENGTH = 32;

// A generated login is too long to be shown as a name.
std::string guestName(const std::string& login) {
    // "MİSAFİR abcdef" becomes "MİSAFİR abcd". Such names may coincide, but guests are still told
    // apart by their full login.
    return login.starts_with(GUEST_PREFIX) ? login.substr(0, GUEST_PREFIX.size() + GUEST_LETTERS_SHOWN)
                                           : login;
}

} // namespace

Credentials::Credentials(World& world, std::function<void(Account&)> onNewAccount)
    : world_(world), onNewAccount_(std::move(onNewAccount)), random_(world.random(World::TOKENS)) {}

// The callback runs before the caller has recorded the login, so it can't find the new user
// through this class yet.
Account& Credentials::create(const std::string& name) {
    Account& account = world_.accounts.create(name);
    onNewAccount_(account);
    return account;
}

Account* Credentials::checkGuest(const std::string& login, const std::string& password) {
    if (login.empty() || password.empty())
        return nullptr;
    // The first login under a name sets its password; later ones must repeat it.
    if (!guests_.contains(login))
        guests_[login] = {create(guestName(login)).id, password};
    const Guest& guest = guests_.at(login);
    return guest.password == password ? &world_.accounts.at(guest.user) : nullptr;
}

Account* Credentials::checkSocial(const std::string& userId, const std::string& token) {
    const auto login = findByToken(token);
    if (!login || login->userId != userId)
        return nullptr;
    // Neither lookup can fail here: findByToken has found the token, and names are never removed
    // from socialUsers_.
    return &world_.accounts.at(socialUsers_.at(namesByToken_.at(token)));
}

// Each call adds a token, and earlier ones for the same name stay valid until revoked.
SocialLogin Credentials::signIn(const std::string& name) {
    if (!socialUsers_.contains(name))
        socialUsers_[name] = create(name).id;
    std::string token;
    while (token.size() < TOKEN_LENGTH)
        token += random_.pick(TOKEN_ALPHABET);
    namesByToken_[token] = name;
    return *findByToken(token);
}

std::optional<SocialLogin> Credentials::findByToken(const std::string& token) const {
    const auto found = namesByToken_.find(token);
    if (found == namesByToken_.end())
        return std::nullopt;
    return SocialLogin{std::to_string(socialUsers_.at(found->second)), token};
}

} // namespace standin
