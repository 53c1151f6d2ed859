#pragma once

#include "platform/events/EventSource.h"
#include "platform/gpu/DrawCall.h"

namespace zoltary {

/// What a context last presented, and where on the screen.
struct GpuFrame {
    Rect area;
    GpuPass pass;
};

/// The screen's GPU picture, beneath the display tree, and the source of the context that draws it. Sends
/// Event::CHANGE when another frame is to be shown, and ErrorEvent::ERROR when a context is refused.
class GpuSurface : public EventSource {
public:
    /// Sent for the first context and for each that replaces a lost one.
    static constexpr std::string_view CONTEXT_CREATED = "context3DCreate";

    static GpuSurface& instance();

    /// The answer comes later, never inside the call.
    void requestContext();
    /// Null until a request is granted, and while the context is lost.
    const std::shared_ptr<GpuContext>& context() const { return context_; }
    /// Disposes of the context with all that it made and drew, and requests another.
    void loseContext();

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }

    /// Null until the context has presented.
    const std::shared_ptr<const GpuFrame>& frame() const { return frame_; }
    /// For the window: runs before a context is granted, and refuses it by throwing Error. With no window,
    /// every request is granted.
    void setDriverStart(std::function<void()> start) { startDriver_ = std::move(start); }

private:
    friend class GpuContext;

    GpuSurface() = default;
    void answerRequest();
    void show(Size size, const GpuPass& pass);

    std::shared_ptr<GpuContext> context_;
    std::shared_ptr<const GpuFrame> frame_;
    std::function<void()> startDriver_;
    Point position_;
};

} // namespace zoltary
