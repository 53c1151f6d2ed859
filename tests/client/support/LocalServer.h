#pragma once

#include "platform/time/Timer.h"
#include "standin/hosts/WebPages.h"
#include "standin/rules/Server.h"
#include "support/FakeBrowser.h"
#include "support/FakeNetwork.h"

namespace zoltary {

/// The stand-in server and its web pages, in this process and on the client's clock.
class LocalServer : public Object {
public:
    static constexpr int GAME_PORT = 9000;
    static constexpr std::string_view WEB_URL = "http://standin.test";

    LocalServer(const standin::Options& options, const std::string& presentsFolder);

    /// The fields of each request of that type since the last call.
    template <class... Fields>
    std::vector<std::tuple<Fields...>> takeRequests(standin::Packet type) {
        return take<Fields...>(requests_[type]);
    }

    /// The fields of each frame of that type that the server sent since the last call.
    template <class... Fields>
    std::vector<std::tuple<Fields...>> takeAnswers(standin::Packet type) {
        return take<Fields...>(answers_[type]);
    }

    FakeNetwork network;
    /// Follows the pages' redirects and keeps their cookie.
    FakeBrowser browser;
    standin::Server server;
    bool isWebServerUp = true;
    /// Why the server closed connections, and the error reports that it got.
    std::vector<std::string> complaints;

private:
    template <class... Fields>
    static std::vector<std::tuple<Fields...>> take(std::vector<standin::Reader>& frames) {
        std::vector<std::tuple<Fields...>> found;
        for (standin::Reader& frame : std::exchange(frames, {}))
            found.push_back(frame.rest<Fields...>());
        return found;
    }

    void accept(const std::shared_ptr<FakePeer>& peer);
    void answer(standin::ConnectionId id, std::string_view bytes);
    std::optional<standin::HttpResponse> get(const std::string& url);
    void browse(const std::string& url);

    standin::WebPages pages_;
    std::vector<std::shared_ptr<FakePeer>> peers_;
    std::map<standin::Packet, std::vector<standin::Reader>> requests_;
    std::map<standin::Packet, std::vector<standin::Reader>> answers_;
    std::string cookie_;
    Timer heartbeat_;
};

} // namespace zoltary
