#pragma once

#include "standin/rules/lobby/Chat.h"
#include "standin/rules/lobby/Credentials.h"
#include "standin/rules/lobby/Mail.h"
#include "standin/rules/lobby/Profiles.h"
#include "standin/rules/lobby/Shop.h"
#include "standin/rules/lobby/Tables.h"
#include "standin/rules/wire/Reader.h"

namespace standin {

struct ErrorReport {
    int32_t number;
    std::string errorClass, text, stackTrace;
    std::string architecture, maker, system, runtime;
};

// The game server without sockets and without a clock. Times are milliseconds since the Unix epoch, on the
// clock that the clients read. The outputs are called only at the end of receive(), advance() and
// disconnect(), and may call back into the server.
class Server {
public:
    Server(const Options& options, Outputs outputs, Millis now);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void connect(ConnectionId connection);
    void receive(ConnectionId connection, std::string_view bytes, Millis now);
    void disconnect(ConnectionId connection);
    void advance(Millis now);

    // For tests. What they arrange reaches the clients with the next advance().
    std::vector<UserId> signedIn() const { return world_.post.online(); }
    const std::vector<UserId>& computers() const { return world_.accounts.computers(); }
    const Account& account(UserId user) { return world_.accounts.at(user); }
    void editAccount(UserId user, const std::function<void(Account&)>& change);
    void makeVip(UserId user);
    void makeModerator(UserId user);
    // The game this person last played or watched. It stays readable after its end, until his next.
    Game* gameOf(UserId user) const { return games_.latestOf(user); }
    void sendLetter(UserId sender, UserId receiver, const std::string& text);
    void say(UserId sender, int32_t group, const std::string& text);
    void send(UserId user, const Frame& frame) { world_.post.send(user, frame); }
    const std::vector<ErrorReport>& errorReports() const { return errorReports_; }
    Games& games() { return games_; }
    const Mail& mail() const { return mail_; }
    Credentials& credentials() { return credentials_; }

private:
    using Route = std::function<void(ConnectionId, Reader&)>;

    // Routes.cpp. A request's fields are the handler's parameters after the first.
    void addRoutes();
    template <class... Fields>
    void route(Packet type, void (Server::*handler)(ConnectionId, Fields...));
    template <class Service, class... Fields>
    void route(Packet type, Service& service, void (Service::*handler)(Account&, Fields...));
    template <class... Fields>
    void route(Packet type, void (Game::*handler)(UserId, Fields...));

    void dispatch(ConnectionId connection);
    void forget(ConnectionId connection);
    void drop(ConnectionId connection, const std::string& reason);

    void ping(ConnectionId) {}
    void logInAsGuest(ConnectionId connection, const std::string& login, const std::string& password);
    void logInSocially(ConnectionId connection, const std::string& userId, const std::string& token);
    void logIn(ConnectionId connection, Account* account);
    void signOut(ConnectionId connection);
    void furnish(Account& account);
    void keepErrorReport(const ErrorReport& report);
    void watch(Account& account, int32_t gameId);
    void ban(Account& moderator, UserId user, double seconds);
    void banFromChat(Account& moderator, UserId user, double seconds);

    World world_;
    Games games_{world_};
    Tables tables_{world_, games_};
    Chat chat_{world_, games_};
    Mail mail_{world_};
    Profiles profiles_{world_};
    Shop shop_{world_};
    Credentials credentials_{world_, [this](Account& account) { furnish(account); }};
    std::map<Packet, Route> routes_;
    std::map<ConnectionId, std::string> unread_;
    std::map<UserId, Timer> dailyBonusTimers_;
    std::vector<ErrorReport> errorReports_;
};

} // namespace standin
