#pragma once

#include <string>
#include <string_view>

namespace zoltary {

class EventSource;

/// A notice with a type text. A payload rides on a subclass.
class Event {
public:
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view PROGRESS = "progress";

    explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}
    virtual ~Event() = default;

    /// The remaining listeners of the current node still run; those of its ancestors do not.
    void stopPropagation() const { stopped_ = true; }
    void stopImmediatePropagation() const { stopped_ = stoppedAtOnce_ = true; }
    bool isStopped() const { return stopped_; }

    /// Who sent the event, and whose listener runs now. Valid during delivery only.
    EventSource* target() const { return target_; }
    EventSource* currentTarget() const { return currentTarget_; }

    std::string type;
    bool bubbles;

private:
    friend class EventSource;

    mutable EventSource* target_ = nullptr;
    mutable EventSource* currentTarget_ = nullptr;
    mutable bool stopped_ = false;
    mutable bool stoppedAtOnce_ = false;
};

/// The platform's notice that an operation failed.
class ErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view ERROR = "error";

    ErrorEvent(std::string_view type, std::string text, int errorId = 0)
        : Event(type), text(std::move(text)), errorId(errorId) {}

    std::string text;
    int errorId;
};

} // namespace zoltary
