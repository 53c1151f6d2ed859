#pragma once

#include "platform/window/Compositor.h"
#include "platform/window/InputWidget.h"

#include <QTimer>

namespace zoltary {

/// Shows the composed picture. It is painted in memory and not with OpenGL, which would have to present the
/// whole window for the smallest change.
class StageWidget : public InputWidget {
public:
    StageWidget();
    ~StageWidget() override;

    QImage snapshot();
    int presentedFrames() const { return presentedFrames_; }
    void setPresentWatcher(std::function<void()> watcher) { presentWatcher_ = std::move(watcher); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestPresent();
    void present();
    void fitStage();
    void takeScreenSize();
    void switchFullScreen();

    Compositor compositor_;
    QTimer presentTimer_;
    /// In device pixels: brought up to date, but not yet on the screen.
    QRegion unshown_;
    int presentedFrames_ = 0;
    std::function<void()> presentWatcher_;
};

} // namespace zoltary
