#include "standin/hosts/Host.h"

namespace standin {

namespace {

constexpr size_t MAX_REQUEST_SIZE = 64 << 10;

} // namespace

Host::Host(const HostOptions& options, Millis now)
    : now_(now), game_(options.gamePort, gameEvents()), web_(options.webPort, webEvents()),
      server_(options.rules,
              {.send = std::bind_front(&Listener::send, &game_),
               .close = std::bind_front(&Listener::close, &game_),
               .log = options.log,
               .note = options.note},
              now),
      pages_(server_.credentials(), options.presentsFolder) {}

Listener::Events Host::gameEvents() {
    return {
        .opened = [this](int connection) { server_.connect(connection); },
        .received = [this](int connection,
                           std::string_view bytes) { server_.receive(connection, bytes, now_); },
        .closed = [this](int connection) { server_.disconnect(connection); },
    };
}

Listener::Events Host::webEvents() {
    return {
        .opened = [](int) {},
        .received = std::bind_front(&Host::serve, this),
        .closed = [this](int connection) { requests_.erase(connection); },
    };
}

void Host::serve(int connection, std::string_view bytes) {
    std::string& head = requests_[connection] += bytes;
    const bool isComplete = head.find("\r\n\r\n") != head.npos;
    if (!isComplete && head.size() <= MAX_REQUEST_SIZE)
        return;
    const auto request = isComplete ? HttpRequest::parse(head) : std::nullopt;
    web_.send(connection, (request ? pages_.answer(*request) : HttpResponse{"400 Bad Request"}).bytes());
    web_.close(connection);
}

void Host::poll(Millis now) {
    now_ = now;
    web_.receive();
    game_.receive();
    server_.advance(now);
    web_.flush();
    game_.flush();
}

void Host::wait(Millis longest) const {
    std::vector<pollfd> waits;
    game_.addWaits(waits);
    web_.addWaits(waits);
    ::poll(waits.data(), waits.size(), static_cast<int>(longest));
}

} // namespace standin
