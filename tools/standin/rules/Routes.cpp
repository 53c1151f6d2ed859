/*
 * Fills the table in which Server::dispatch() looks up the handler for a request. Each route()
 * overload takes the field types from the handler's own parameters, so a handler's signature also
 * defines its request's layout. The overloads differ in what must exist before the handler runs:
 * just a connection, a signed-in user, or a user who attends a game. Without that user or game the
 * request is dropped without an answer.
 */
#include "standin/rules/Server.h"

namespace standin {

// std::decay_t turns a parameter such as const std::string& into std::string, so the tuple owns
// its values while the handler runs.
template <class... Fields>
void Server::route(Packet type, void (Server::*handler)(ConnectionId, Fields...)) {
    routes_[type] = [this, handler](ConnectionId connection, Reader& reader) {
        std::apply(std::bind_front(handler, this, connection), reader.rest<std::decay_t<Fields>...>());
    };
}

template <class Service, class... Fields>
void Server::route(Packet type, Service& service, void (Service::*handler)(Account&, Fields...)) {
    // The service is held by reference. Those passed below are members of this Server or the
    // Server itself, so they last as long as the table.
    routes_[type] = [this, &service, handler](ConnectionId connection, Reader& reader) {
        // The fields are read before the user is looked up, so a request is parsed even when
        // nobody is signed in on the connection.
        const auto fields = reader.rest<std::decay_t<Fields>...>();
        if (const auto user = world_.post.userOn(connection))
            std::apply(std::bind_front(handler, &service, std::ref(world_.accounts.at(*user))), fields);
    };
}

template <class... Fields>
void Server::route(Packet type, void (Game::*handler)(UserId, Fields...)) {
    // The game is looked up at each request, because a user can move from one game to another
    // while the table stays the same.
    routes_[type] = [this, handler](ConnectionId connection, Reader& reader) {
        const auto fields = reader.rest<std::decay_t<Fields>...>();
        const auto user = world_.post.userOn(connection);
        if (Game* game = user ? games_.attendedBy(*user) : nullptr)
            std::apply(std::bind_front(handler, game, *user), fields);
    };
}

void Server::addRoutes() {
    route(Packet::Ping, &Server::ping);
    route(Packet::GuestLogin, &Server::logInAsGuest);
    route(Packet::SocialLogin, &Server::logInSocially);
    // Needs no signed-in user, so a client can report an error before its login.
    routes_[Packet::ErrorReport] = [this](ConnectionId, Reader& reader) {
        using Text = std::string;
        // The values fill ErrorReport by position, so this type list must keep the order of its
        // members: the number, then seven texts from errorClass to runtime.
        keepErrorReport(std::apply([](auto... fields) { return ErrorReport{fields...}; },
                                   reader.rest<int32_t, Text, Text, Text, Text, Text, Text, Text>()));
    };

    route(Packet::Chat, chat_, &Chat::say);
    route(Packet::TypingColor, chat_, &Chat::chooseColor);
    route(Packet::TakeSeat, tables_, &Tables::sit);
    route(Packet::LeaveSeat, tables_, &Tables::standUp);
    route(Packet::GamesRequest, games_, &Games::list);
    // Passing *this as the service picks the overload that demands a signed-in user and gives the
    // handler his account.
    route(Packet::Watch, *this, &Server::watch);
    route(Packet::MessagesRequest, mail_, &Mail::page);
    route(Packet::MessageOperation, mail_, &Mail::apply);
    route(Packet::SendMessage, mail_, &Mail::write);
    route(Packet::TopListsRequest, profiles_, &Profiles::sendTopLists);
    route(Packet::FriendsRequest, profiles_, &Profiles::sendFriends);
    route(Packet::PresentsRequest, profiles_, &Profiles::sendPresents);
    route(Packet::ToggleFriend, profiles_, &Profiles::toggleFriend);
    route(Packet::Avatar, profiles_, &Profiles::chooseAvatar);
    route(Packet::Purchase, shop_, &Shop::purchase);
    route(Packet::BuyPresent, shop_, &Shop::buyPresent);
    route(Packet::ExchangeGold, shop_, &Shop::exchangeGold);
    route(Packet::Receipt, shop_, &Shop::redeem);
    route(Packet::Ban, *this, &Server::ban);
    route(Packet::BanFromChat, *this, &Server::banFromChat);

    // The handlers from here on belong to Game and get the user's id. Whether the moment is right
    // for the request is left to them.
    route(Packet::Arrived, &Game::arrive);
    route(Packet::Bail, &Game::payBail);
    route(Packet::PrisonRoll, &Game::rollInPrison);
    route(Packet::TurnState, &Game::changeTurnState);
    route(Packet::EndTurn, &Game::endTurn);
    route(Packet::RacketAnswer, &Game::answerRacket);
    route(Packet::Risk, &Game::risk);
    route(Packet::Raid, &Game::raid);
    route(Packet::Buy, &Game::buy);
    route(Packet::Sell, &Game::sell);
    route(Packet::Build, &Game::build);
    route(Packet::Mortgage, &Game::mortgage);
    route(Packet::BuyBack, &Game::buyBack);
    route(Packet::Exchange, &Game::proposeExchange);
    route(Packet::ExchangeAccept, &Game::acceptExchange);
    route(Packet::ExchangeCancel, &Game::rejectExchange);
    route(Packet::DrawRequest, &Game::proposeDraw);
    route(Packet::DrawAccept, &Game::acceptDraw);
    route(Packet::DrawReject, &Game::rejectDraw);
    route(Packet::LeaveGame, &Game::leave);
}

} // namespace standin
