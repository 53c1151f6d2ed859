/*
 * Turns the bytes of each connection into requests and manages who is signed in. receive() first
 * moves the scheduler to the given time, so timers that are due run before the request, then adds
 * the bytes to the connection's buffer and lets dispatch() run the handlers. An entry in unread_
 * marks a connection as open, and forget() removes it together with the sign-in. Notices gather in
 * world_.post until the flush that ends receive(), disconnect() and advance().
 */
#include "standin/rules/Server.h"

#include <algorithm>

namespace standin {

namespace {

// The client loses a daily bonus that arrives during the six seconds in which it builds its lobby.
constexpr Millis DAILY_BONUS_DELAY = 7500;
constexpr size_t FIRST_FRIENDS = 3;

// The cap comes before the cast, since a huge double does not fit an integer. Zero, a negative
// number and NaN give 0, which puts the end of a ban at the present moment and so lifts it.
Millis banLength(double seconds) {
    return seconds > 0 ? static_cast<Millis>(std::min<double>(seconds, INT32_MAX)) * SECOND : 0;
}

// Keeps a client's text from steering the terminal.
std::string printable(std::string text) {
    // With a signed char the bytes of non-ASCII letters would be negative and count as control
    // characters. Line breaks and tabs stay for the stack traces.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; }, ' ');
    return text;
}

} // namespace

Server::Server(const Options& options, Outputs outputs, Millis now)
    : world_(options, std::move(outputs), now) {
    addRoutes();
}

void Server::connect(ConnectionId connection) {
    // A connection number that is used again must start without the old user and without leftover
    // bytes.
    forget(connection);
    unread_[connection];
}

void Server::receive(ConnectionId connection, std::string_view bytes, Millis now) {
    world_.scheduler.advanceTo(now);
    // Bytes for a connection that was dropped are ignored, but the flush below still runs, because
    // the timers may have produced notices.
    if (unread_.contains(connection)) {
        unread_[connection] += bytes;
        try {
            dispatch(connection);
        } catch (const MalformedFrame& fault) {
            // A malformed request costs its sender the connection, and the server goes on for the
            // others.
            drop(connection, fault.what());
        }
    }
    world_.post.flush();
}

void Server::dispatch(ConnectionId connection) {
    // A request can close its own connection.
    while (unread_.contains(connection)) {
        // A request may arrive in pieces and several may arrive together, so the loop runs until
        // cut() yields nothing, then waits for more bytes.
        auto reader = Reader::cut(unread_[connection]);
        if (!reader)
            return;
        const auto found = routes_.find(reader->type());
        if (found == routes_.end())
            throw MalformedFrame("no request has the type " +
                                 std::to_string(static_cast<int32_t>(reader->type())));
        found->second(connection, *reader);
    }
}

void Server::disconnect(ConnectionId connection) {
    forget(connection);
    world_.post.flush();
}

void Server::advance(Millis now) {
    world_.scheduler.advanceTo(now);
    world_.post.flush();
}

// Can be called twice: signOut() returns when nobody is signed in, and erasing a missing key does
// nothing.
void Server::forget(ConnectionId connection) {
    signOut(connection);
    unread_.erase(connection);
}

void Server::drop(ConnectionId connection, const std::string& reason) {
    world_.post.log("closed connection " + std::to_string(connection) + ": " + reason);
    forget(connection);
    world_.post.close(connection);
}

void Server::logInAsGuest(ConnectionId connection, const std::string& login, const std::string& password) {
    logIn(connection, credentials_.checkGuest(login, password));
}

void Server::logInSocially(ConnectionId connection, const std::string& userId, const std::string& token) {
    logIn(connection, credentials_.checkSocial(userId, token));
}

// A null account stands for wrong credentials.
void Server::logIn(ConnectionId connection, Account* account) {
    Post& post = world_.post;
    // Whoever was signed in on this connection leaves first, even if the new login is then
    // refused.
    signOut(connection);
    if (!account || world_.now() < account->bannedUntil) {
        post.log(account ? "refused the login of a banned user" : "refused a login with wrong credentials");
        // No user is attached yet, so the answer goes to the connection itself.
        return post.sendOn(connection, Frame(Packet::LoginAnswer, NOBODY, 1));
    }

    const UserId user = account->id;
    // A user has one connection at a time. The older one must go before attach(), because dropping
    // it signs the user out and would undo the new sign-in.
    if (const auto older = post.connectionOf(user))
        drop(*older, "its user signed in elsewhere");
    post.attach(user, connection);
    post.note("signed in user " + std::to_string(user));
    post.send(user, Frame(Packet::LoginAnswer, user, 0));
    post.send(user, world_.accounts.record(*account));
    for (const auto& [id, other] : world_.accounts.all())
        if (id != user)
            post.send(user, world_.accounts.record(other));

    mail_.sendCounts(user);
    shop_.sendCatalogue(user);
    profiles_.sendFriends(*account, user);
    tables_.welcome(user);
    chat_.welcome(*account);
    if (Game* game = games_.attendedBy(user))
        game->admit(user);
    if (world_.options.dailyBonus)
        dailyBonusTimers_.try_emplace(user, world_.scheduler)
            .first->second.start(DAILY_BONUS_DELAY, [this, account] { shop_.grantDailyBonus(*account); });
}

// Detaches the user first, so the tables and the game handle his departure with him already
// offline.
void Server::signOut(ConnectionId connection) {
    const auto user = world_.post.userOn(connection);
    if (!user)
        return;
    world_.post.detach(*user);
    dailyBonusTimers_.erase(*user);
    tables_.seeOff(world_.accounts.at(*user));
    if (Game* game = games_.attendedBy(*user))
        game->disconnect(*user);
}

// Gives a newcomer something to find on every page of his profile.
void Server::furnish(Account& account) {
    // Needs at least FIRST_FRIENDS computer players, or the range would run past the end of the
    // list.
    account.friends.assign(computers().begin(), computers().begin() + FIRST_FRIENDS);
    account.presents.push_back({account.friends.front(), 1});
    world_.accounts.publish(account);
    sendLetter(account.friends.front(), account.id,
               "Welcome to Zoltary! Take any seat and we will join you.");
}

void Server::keepErrorReport(const ErrorReport& report) {
    errorReports_.push_back(report);
    // The stored report keeps the text as it came; just the log line goes through printable().
    world_.post.log(printable("error report " + std::to_string(report.number) + " (" + report.system + ", " +
                              report.architecture + "): " + report.errorClass + ": " + report.text +
                              (report.stackTrace.empty() ? "" : "\n" + report.stackTrace)));
}

void Server::watch(Account& account, int32_t gameId) {
    games_.watch(account, gameId);
    // He gives up his seat at a table if he attends a game after the call; a request that leads to
    // none leaves him seated.
    if (games_.attendedBy(account.id))
        tables_.standUp(account);
}

void Server::ban(Account& moderator, UserId user, double seconds) {
    Account* account = world_.accounts.find(user);
    if (!moderator.isModerator || !account)
        return;
    // Set before the connection is dropped, so logIn() refuses him if he comes straight back. This
    // also works for a user who is offline.
    account->bannedUntil = world_.now() + banLength(seconds);
    if (const auto connection = world_.post.connectionOf(user))
        drop(*connection, "its user was banned");
    chat_.announce("chatUserBanned", *account);
}

void Server::banFromChat(Account& moderator, UserId user, double seconds) {
    Account* account = world_.accounts.find(user);
    if (!moderator.isModerator || !account)
        return;
    // Unlike a ban, this leaves the user connected.
    account->silencedUntil = world_.now() + banLength(seconds);
    chat_.announce("chatUserMuted", *account);
}

void Server::editAccount(UserId user, const std::function<void(Account&)>& change) {
    Account& account = world_.accounts.at(user);
    change(account);
    world_.accounts.publish(account);
}

void Server::makeVip(UserId user) {
    // Counts from now and replaces the old end, so two calls in a row do not add up to 60 days.
    editAccount(user, [&](Account& account) { account.vip.until = world_.now() + 30 * DAY; });
}

void Server::makeModerator(UserId user) {
    editAccount(user, [](Account& account) { account.isModerator = true; });
}

void Server::sendLetter(UserId sender, UserId receiver, const std::string& text) {
    mail_.write(world_.accounts.at(sender), receiver, text);
}

void Server::say(UserId sender, int32_t group, const std::string& text) {
    chat_.say(world_.accounts.at(sender), group, text);
}

} // namespace standin
