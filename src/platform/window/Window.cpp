/*
 * Forwards each call to the StageWidget that the window owns, so code that includes Window.h needs
 * no widget header.
 */
#include "platform/window/Window.h"

#include "platform/display/BitmapData.h"
#include "platform/display/render/Raster.h"
#include "platform/window/StageWidget.h"

namespace zoltary {

Window::Window(const std::string& title) : widget_(std::make_unique<StageWidget>()) {
    widget_->setWindowTitle(QString::fromStdString(title));
    widget_->show();
    widget_->activateWindow();
    widget_->setFocus();
}

// Defined here because deleting the widget needs the complete StageWidget type, which the header
// only declares.
Window::~Window() = default;

std::shared_ptr<BitmapData> Window::snapshot() {
    return make<BitmapData>(std::make_unique<Raster>(widget_->snapshot()), widget_->devicePixelRatio());
}

int Window::presentedFrames() const {
    return widget_->presentedFrames();
}

void Window::setPresentWatcher(std::function<void()> watcher) {
    widget_->setPresentWatcher(std::move(watcher));
}

} // namespace zoltary
