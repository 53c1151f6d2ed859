#pragma once

#include "core/ioc/ClassFwd.h"
#include "core/services/IService.h"
#include "platform/events/Link.h"

#include <optional>
#include <string>

namespace zoltary {

class BytePacket;
class ConnectionManager;

class LoginService : public IService {
public:
    static void describeClass(ClassBuilder<LoginService>& type);

    /// With `facebook` the two texts are the social user id and the access token. While the connection is
    /// down the latest request waits, and goes out once with the next "connect".
    void login(const std::string& username, const std::string& password, bool facebook);

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> loginPacket;
    Link<BytePacket> facebookLoginPacket;

private:
    struct Request {
        Link<BytePacket> packet;
        std::string username;
        std::string password;
    };

    void sendWaiting();

    std::optional<Request> waiting_;
};

} // namespace zoltary
