#include "client/support/LocalServer.h"

namespace zoltary {
namespace {

// Taking the time from the client's clock keeps both sides in step when a test advances it.
standin::Millis now() {
    return static_cast<standin::Millis>(Clock::instance().wallTime());
}

/// Empty when the response has no such header. A cookie comes without its attributes.
std::string headerOf(const standin::HttpResponse& response, const std::string& name) {
    const size_t line = response.headers.find(name + ": ");
    if (line == std::string::npos)
        return {};
    const std::string rest = response.headers.substr(line + name.size() + 2);
    // "Set-Cookie: a=1; Path=/" gives "a=1": the value starts after the colon and space, and ends
    // at the first semicolon or carriage return.
    return rest.substr(0, rest.find_first_of(";\r"));
}

} // namespace

LocalServer::LocalServer(const standin::Options& options, const std::string& presentsFolder)
    : server(options,
             {.send = [this](auto id, std::string_view bytes) { answer(id, bytes); },
              .close = [this](auto id) { peers_[id - 1]->close(); },
              .log = [this](const std::string& line) { complaints.push_back(line); }},
             now()),
      pages_(server.credentials(), presentsFolder),
      heartbeat_(Timer::Mode::Repeating, 50, {this, [this] { server.advance(now()); }}) {
    network.listen(GAME_PORT, [this](const auto& peer) { accept(peer); });
    network.servePage = [this](const std::string& url) -> std::optional<Bytes> {
        const auto response = get(url);
        // Any status but 200 counts as no page, so an error text is not mistaken for a picture.
        return response && response->status.starts_with("200") ? std::optional(toBytes(response->body))
                                                               : std::nullopt;
    };
    browser.onLoad = [this](const std::string& url) { browse(url); };
    heartbeat_.start();
}

void LocalServer::accept(const std::shared_ptr<FakePeer>& peer) {
    peers_.push_back(peer);
    // Ids start at 1, as the peer is already in the list. Peers are not removed after closing, so
    // peers_[id - 1] stays right for later connections.
    const auto id = static_cast<standin::ConnectionId>(peers_.size());
    // Each connection keeps its own unread bytes, as a request may arrive in pieces. The loop
    // records the complete ones and leaves the rest for the next call.
    peer->onData = [this, id, unread = std::string()](const Bytes& bytes) mutable {
        unread += toText(bytes);
        while (const auto request = standin::Reader::cut(unread))
            requests_[request->type()].push_back(*request);
        server.receive(id, toText(bytes), now());
    };
    peer->onClose = [this, id] { server.disconnect(id); };
    // Comes last, so that the handlers are in place before the server can answer or close.
    server.connect(id);
}

void LocalServer::answer(standin::ConnectionId id, std::string_view bytes) {
    // The server sends each frame whole.
    std::string frame(bytes);
    if (auto answer = standin::Reader::cut(frame))
        answers_[answer->type()].push_back(*answer);
    peers_[id - 1]->send(toBytes(bytes));
}

std::optional<standin::HttpResponse> LocalServer::get(const std::string& url) {
    if (!isWebServerUp || !url.starts_with(WEB_URL))
        return std::nullopt;
    const std::string head =
        "GET " + url.substr(WEB_URL.size()) + " HTTP/1.1\r\nCookie: " + cookie_ + "\r\n\r\n";
    return pages_.answer(standin::HttpRequest::parse(head).value());
}

void LocalServer::browse(const std::string& url) {
    const auto response = get(url);
    if (!response)
        return browser.fail();
    // The cookie is stored before the redirect is followed, so the next request already carries
    // it.
    if (const std::string cookie = headerOf(*response, "Set-Cookie"); !cookie.empty())
        cookie_ = cookie;
    // The target is taken as a path on this web server. The browser is told just of the last
    // address in the chain.
    if (const std::string next = headerOf(*response, "Location"); !next.empty())
        return browse(std::string(WEB_URL) + next);
    browser.navigate(url);
}

} // namespace zoltary
