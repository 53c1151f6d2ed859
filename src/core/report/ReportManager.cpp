/*
 * Turns exceptions, error events and warnings into one kind of packet for the server. Everything
 * passes through report(), which drops a repeat, fetches missing links, fills the packet and hands
 * it to the connection manager. Standard exceptions raised on that way are logged and go no
 * further.
 */
#include "core/report/ReportManager.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"
#include "platform/device/Device.h"
#include "platform/device/StackTrace.h"
#include "platform/events/Errors.h"
#include "platform/text/Utf.h"

namespace zoltary {

namespace {

// Tells warnings apart from plain reports, which default to 1, and from exceptions without a
// number of their own, which give 0.
constexpr int32_t WARNING_ID = 2;

} // namespace

void ReportManager::describeClass(ClassBuilder<ReportManager>& type) {
    type.named("report.ReportManager")
        .injected(&ReportManager::connectionManager)
        .injected(&ReportManager::catchErrorPacket, "catchErrorPacket");
}

ReportManager& ReportManager::instance() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // destroyed at exit.
    static ReportManager& manager = *new ReportManager;
    return manager;
}

void ReportManager::report(int32_t errorId, const std::string& errorClass, const std::string& errorText,
                           const std::string& stuckTrace) {
    const std::string key = std::to_string(errorId) + errorClass + errorText + stuckTrace;
    // Only the latest report is remembered: the series A, A, B, A passes A, B and A.
    if (key == lastErrorHash_)
        return;
    // Stored before the attempt, so a report that gets lost is not tried again by an identical one
    // right after it, and an error that sending raises anew cannot loop.
    lastErrorHash_ = key;

    try {
        if (!connectionManager || !catchErrorPacket)
            inject(*this);
        if (!connectionManager || !catchErrorPacket)
            return;
        const Device& device = Device::instance();
        catchErrorPacket->input = {errorId,
                                   repairUtf8(errorClass),
                                   repairUtf8(errorText),
                                   repairUtf8(stuckTrace),
                                   device.cpuArchitecture(),
                                   device.manufacturer(),
                                   device.operatingSystem(),
                                   device.runtimeVersion()};
        connectionManager->send(*catchErrorPacket);
    } catch (const std::exception& error) {
        logError(std::string("an error report was lost: ") + error.what());
    }
}

void ReportManager::reportError(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    const std::string name = simpleTypeName(typeid(error));
    // For a type whose simple name is Error and a text "x", the class is "[class Error]" and the
    // text "Error x".
    report(own ? own->number() : 0, "[class " + name + "]", name + ' ' + error.what(), stackTraceOf(error));
}

void ReportManager::reportUncaughtError(const std::exception& error) {
    try {
        // Does nothing for an error that carries no other, and control falls through to
        // reportError(). Otherwise the inner error is caught below and examined the same way, one
        // level deeper.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return reportUncaughtError(inner);
    } catch (...) {
        // The inner error has no text, so the outer one stands for it.
    }
    reportError(error);
}

void ReportManager::reportErrorEvent(const ErrorEvent& event) {
    report(event.errorId, {}, event.text);
}

void ReportManager::reportWarn(const std::string& warnText) {
    report(WARNING_ID, {}, warnText);
}

} // namespace zoltary
