#include "tenura/services/LoginService.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"

#include <utility>

namespace zoltary {

void LoginService::describeClass(ClassBuilder<LoginService>& type) {
    type.named("services.LoginService")
        .property("connectionManager", &LoginService::connectionManager)
        .property("loginPacket", &LoginService::loginPacket)
        .property("facebookLoginPacket", &LoginService::facebookLoginPacket);
}

void LoginService::login(const std::string& username, const std::string& password, bool facebook) {
    waiting_ = Request{facebook ? facebookLoginPacket : loginPacket, username, password};
    if (connectionManager->isConnected())
        sendWaiting();
    else
        connectionManager->addEventListener(ConnectionManager::CONNECT, {this, &LoginService::sendWaiting});
}

void LoginService::sendWaiting() {
    const std::optional<Request> request = std::exchange(waiting_, std::nullopt);
    if (!request)
        return;
    request->packet->input = {request->username, request->password};
    connectionManager->send(*request->packet);
    request->packet->input = {};
}

} // namespace zoltary
