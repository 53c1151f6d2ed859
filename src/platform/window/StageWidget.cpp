/*
 * Shows the composed picture in a window and keeps the stage's size in step with it. A change in
 * the stage or the GPU starts a timer, then present() asks the compositor what changed and
 * repaints that area through paintEvent(). Damage found outside present() waits in unshown_ for
 * the next one. The compositor counts device pixels and Qt's widgets logical ones, so areas are
 * scaled in both directions.
 */
#include "platform/window/StageWidget.h"

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/render/StageOutput.h"
#include "platform/events/Errors.h"
#include "platform/web/WebViewHost.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace zoltary {
namespace {

/// With a pixel to spare, since at a fractional ratio the edges of the two kinds of pixel do not meet.
QRect scaledOutwards(const QRect& rect, double factor) {
    // At a factor of 0.5, a rect from 3 to 6 becomes 1.5 to 3, is rounded to 1 to 3, and ends as 0
    // to 4.
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

Size toSize(QSize size) {
    return {static_cast<double>(size.width()), static_cast<double>(size.height())};
}

} // namespace

StageWidget::StageWidget() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    presentTimer_.setSingleShot(true);
    presentTimer_.callOnTimeout([this] { present(); });

    takeScreenSize();
    fitStage();
    setWebViewHost(this);
    StageOutput::setOnChange([this] { requestPresent(); });
    GpuSurface::instance().addEventListener(Event::CHANGE, {this, &StageWidget::requestPresent});
    Stage::instance().addEventListener(Stage::FULL_SCREEN_REQUEST, {this, &StageWidget::switchFullScreen});
}

StageWidget::~StageWidget() {
    // The callback holds this, so it must not outlive the widget.
    StageOutput::setOnChange(nullptr);
}

void StageWidget::requestPresent() {
    // Several changes before the timer fires share one present.
    if (!presentTimer_.isActive())
        presentTimer_.start(0);
}

void StageWidget::present() {
    QRegion area;
    for (const QRect& rect : compositor_.refresh() + std::exchange(unshown_, {}))
        area += scaledOutwards(rect, 1 / devicePixelRatio());
    if (area.isEmpty())
        return;
    ++presentedFrames_;
    // Paints at once, unlike update(), so the watcher runs after the drawing.
    repaint(area);
    if (presentWatcher_)
        runGuarded(presentWatcher_);
}

// The system may ask for a part of the window at any time; what changed elsewhere follows by present().
void StageWidget::paintEvent(QPaintEvent* event) {
    fitStage();
    // Refreshing uses up the damage, though this event may cover only part of it, so it is kept
    // for present().
    unshown_ += compositor_.refresh();
    if (!unshown_.isEmpty())
        requestPresent();

    const double ratio = devicePixelRatio();
    QPainter painter(this);
    // Undoes Qt's own scaling, so that the painter counts device pixels.
    painter.scale(1 / ratio, 1 / ratio);
    for (const QRect& rect : event->region())
        compositor_.paint(painter, scaledOutwards(rect, ratio) & QRect(QPoint(), compositor_.size()));
}

QImage StageWidget::snapshot() {
    unshown_ += compositor_.refresh();
    requestPresent();

    QImage image(compositor_.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    compositor_.paint(painter, image.rect());
    painter.end();
    return image;
}

void StageWidget::resizeEvent(QResizeEvent*) {
    fitStage();
}

void StageWidget::fitStage() {
    Stage& stage = Stage::instance();
    // The ratio can change without a resize, as on a move to another screen; the call from
    // paintEvent() catches that.
    if (Size{stage.stageWidth(), stage.stageHeight()} != toSize(size()) ||
        stage.pixelRatio() != devicePixelRatio())
        runGuarded([&] { stage.resize(toSize(size()), devicePixelRatio()); });
}

void StageWidget::takeScreenSize() {
    setFixedSize(Device::instance().screen.width, Device::instance().screen.height);
}

void StageWidget::switchFullScreen() {
    if (isFullScreen()) {
        showNormal();
        takeScreenSize();
    } else {
        // The fixed size from takeScreenSize() would keep the window from filling the screen.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    }
}

void StageWidget::changeEvent(QEvent* event) {
    Stage& stage = Stage::instance();
    if (event->type() == QEvent::WindowStateChange && isFullScreen() != stage.isFullScreen())
        runGuarded([&] { stage.notifyFullScreen(isFullScreen(), toSize(screen()->size())); });
    InputWidget::changeEvent(event);
}

void StageWidget::closeEvent(QCloseEvent*) {
    Application::instance().quit();
}

} // namespace zoltary
