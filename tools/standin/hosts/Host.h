#pragma once

#include "standin/hosts/Listener.h"
#include "standin/hosts/WebPages.h"
#include "standin/rules/Server.h"

namespace standin {

struct HostOptions {
    // 0 picks a free port.
    uint16_t gamePort = 0;
    uint16_t webPort = 0;
    std::filesystem::path presentsFolder;
    Options rules;
    std::function<void(const std::string& line)> log;
    std::function<void(const std::string& line)> note;
};

// The server and its web pages on two loopback ports.
class Host {
public:
    Host(const HostOptions& options, Millis now);

    uint16_t gamePort() const { return game_.port(); }
    uint16_t webPort() const { return web_.port(); }
    std::string webUrl() const { return "http://127.0.0.1:" + std::to_string(webPort()); }
    Server& server() { return server_; }

    // Does what is due and returns at once.
    void poll(Millis now);
    // Sleeps until a socket needs poll(), a signal comes or the time is over.
    void wait(Millis longest) const;

private:
    Listener::Events gameEvents();
    Listener::Events webEvents();
    void serve(int connection, std::string_view bytes);

    Millis now_;
    Listener game_;
    Listener web_;
    Server server_;
    WebPages pages_;
    std::map<int, std::string> requests_;
};

} // namespace standin
