#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/events/Event.h"
#include "platform/events/Link.h"

#include <cstdint>
#include <exception>

namespace zoltary {

class BytePacket;
class ConnectionManager;

/// Sends errors that nothing caught to the game server. A report that repeats the one before it is dropped,
/// as is one made while there is no connection. No operation throws.
class ReportManager : public Object {
public:
    static void describeClass(ClassBuilder<ReportManager>& type);
    static ReportManager& instance();

    void report(int32_t errorId = 1, const std::string& errorClass = {}, const std::string& errorText = {},
                const std::string& stuckTrace = {});
    void reportError(const std::exception& error);
    /// Reports the innermost of nested errors.
    void reportUncaughtError(const std::exception& error);
    void reportErrorEvent(const ErrorEvent& event);
    void reportWarn(const std::string& warnText);

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> catchErrorPacket;

private:
    std::string lastErrorHash_;
};

} // namespace zoltary
