/*
 * Keeps one socket to the server and ties it to the frame reader, the ping and the error display.
 * connect() replaces the socket, and the socket's events drive the rest. Received bytes go to the
 * data reader. Failed sends, impossible frames, a closed connection and I/O errors all meet in
 * fail(), which closes the socket and shows the error.
 */
#include "core/net/ConnectionManager.h"

#include "core/external/io/ByteStream.h"
#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/DataReader.h"
#include "core/net/PingSender.h"
#include "platform/device/Settings.h"
#include "platform/net/Socket.h"

namespace zoltary {

void ConnectionManager::describeClass(ClassBuilder<ConnectionManager>& type) {
    type.property("server", &ConnectionManager::server)
        .property("port", &ConnectionManager::port)
        .property("dataReader", &ConnectionManager::dataReader)
        .property("pingSender", &ConnectionManager::pingSender)
        .property("scenesController", &ConnectionManager::scenesController)
        .operation("connect", &ConnectionManager::connect);
}

void ConnectionManager::connect() {
    // The host decides for both values: while it is empty, a port in the settings is ignored.
    if (const Settings& settings = Settings::instance(); !settings.serverHost.empty()) {
        server = settings.serverHost;
        port = settings.serverPort;
    }
    Socket::requestPolicy(server);

    if (sock_)
        sock_->close();
    isConnected_ = false;
    // A half-received frame of the old stream would otherwise be taken for the start of the new
    // one.
    dataReader->reset();

    sock_ = make<Socket>(server, port);
    sock_->addEventListener(Socket::CONNECT, {this, &ConnectionManager::onConnect});
    sock_->addEventListener(Socket::SOCKET_DATA, {this, &ConnectionManager::onData});
    sock_->addEventListener(Socket::CLOSE, {this, [this] { fail("the server closed the connection"); }});
    sock_->addEventListener(Socket::IO_ERROR, {this, [this](const ErrorEvent& error) { fail(error.text); }});
    // Unlike the other faults, this one neither closes the socket nor shows an error.
    sock_->addEventListener(Socket::SECURITY_ERROR, {this, [this] { isConnected_ = false; }});
}

void ConnectionManager::send(BytePacket& packet) {
    if (!isConnected_)
        return;
    try {
        // The frame is built in full before the socket sees it, so a packet that fails to encode
        // sends no partial frame.
        ByteSink frame;
        packet.write(frame);
        sock_->write(frame.bytes);
        sock_->flush();
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void ConnectionManager::onConnect() {
    // Must come before the ping, which goes through send() and would be dropped while the flag is
    // false.
    isConnected_ = true;
    pingSender->launch();
    dispatchEvent(CONNECT);
}

void ConnectionManager::onData() {
    if (!dataReader->read(sock_->readAll()))
        fail("a frame has an impossible length");
}

void ConnectionManager::fail(const std::string& reason) {
    isConnected_ = false;
    sock_->close();
    logDebug("connection error: " + reason);
    if (!scenesController)
        scenesController = beanById<IConnectionErrorDisplay>("scenesController");
    if (scenesController)
        scenesController->showConnectionError();
}

} // namespace zoltary
