/*
 * Gives the program its network: Qt-based connections and downloads, or the substitute last given
 * to setInstance(). The choice is made anew at each instance() call, so a reference obtained
 * earlier keeps pointing to the former network.
 */
#include "platform/net/Network.h"

#include "platform/net/HttpDownload.h"
#include "platform/net/TcpConnection.h"

namespace zoltary {
namespace {

class DeviceNetwork : public Network {
public:
    std::unique_ptr<Connection> connect(const std::string& host, int port,
                                        Connection::Observer& observer) override {
        return openTcpConnection(host, port, observer);
    }

    void download(const std::string& url, std::function<void(Download)> done) override {
        startHttpDownload(url, std::move(done));
    }
};

Network* replacement = nullptr;

} // namespace

Network& Network::instance() {
    // Allocated and never deleted, so it can still be used while static objects are being
    // destroyed at exit.
    static Network& device = *new DeviceNetwork;
    return replacement ? *replacement : device;
}

void Network::setInstance(Network* network) {
    replacement = network;
}

} // namespace zoltary
