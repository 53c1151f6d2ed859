#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/EventSource.h"

#include <optional>

namespace zoltary {

class LocationChangeEvent : public Event {
public:
    static constexpr std::string_view LOCATION_CHANGE = "locationChange";

    explicit LocationChangeEvent(std::string location)
        : Event(LOCATION_CHANGE), location(std::move(location)) {}

    /// The whole address, percent-encoded. It may hold an access token: never log it.
    std::string location;
};

/// The device's browser, shown above everything else while it is attached; it loads pages either way, over
/// HTTP and HTTPS only. Sends LocationChangeEvent, Event::COMPLETE when a page has loaded and an ErrorEvent
/// of type ErrorEvent::ERROR when one has not: later, through the clock, and not after stop() or the next
/// load. It costs nothing before its first load.
class WebView : public EventSource {
public:
    void loadUrl(const std::string& url);
    void stop();

    /// In screen pixels.
    const Rect& viewPort() const { return viewPort_; }
    void setViewPort(const Rect& viewPort);

    void attach();
    void detach();
    bool isAttached() const { return attached_; }

private:
    void listenToBrowser();
    void place() const;

    Rect viewPort_{};
    bool attached_ = false;
    bool used_ = false;
    /// Notices end with the load that they belong to.
    std::optional<Object> load_;
};

} // namespace zoltary
