/*
 * Grants the GPU context and keeps the frame it last presented. A request is answered through
 * callLater(), where the driver is started before the context is made and announced. A loss
 * disposes of context and frame and starts the same round again.
 */
#include "platform/gpu/GpuSurface.h"

#include "platform/events/Errors.h"
#include "platform/gpu/GpuContext.h"
#include "platform/time/Clock.h"

namespace zoltary {

GpuSurface& GpuSurface::instance() {
    // Never deleted, so it outlasts every static object destroyed at exit.
    static GpuSurface& surface = *new GpuSurface;
    return surface;
}

void GpuSurface::requestContext() {
    callLater(0, {this, &GpuSurface::answerRequest});
}

void GpuSurface::answerRequest() {
    // With a context already there, a further request only announces it again.
    if (!context_) {
        try {
            if (startDriver_)
                startDriver_();
        } catch (const Error& refusal) {
            // context_ stays null, so a later request tries the driver anew.
            logError(refusal.what());
            dispatchEvent(ErrorEvent(ErrorEvent::ERROR, refusal.what(), refusal.number()));
            return;
        }
        context_ = make<GpuContext>(*this);
    }
    dispatchEvent(CONTEXT_CREATED);
}

void GpuSurface::loseContext() {
    if (!context_)
        return;
    // Others may still share the context; the flag tells them that it is dead.
    context_->disposed_ = true;
    context_.reset();
    frame_.reset();
    requestContext();
    dispatchEvent(Event::CHANGE);
}

void GpuSurface::show(Size size, const GpuPass& pass) {
    const Rect area{position_.x, position_.y, size.width, size.height};
    // The position counts from here: after setPosition(), the frame moves at the next present().
    if (frame_ && frame_->area == area && frame_->pass == pass)
        return;
    frame_ = std::make_shared<GpuFrame>(GpuFrame{area, pass});
    dispatchEvent(Event::CHANGE);
}

} // namespace zoltary
