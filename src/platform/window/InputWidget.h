#pragma once

#include "platform/events/Object.h"

#include <QWidget>

namespace zoltary {

/// Hands the mouse, the keys and the input method to the stage. Its coordinates are screen pixels.
class InputWidget : public QWidget, public Object {
public:
    InputWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    /// The tab key is the stage's, too.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void followTextEntry();

    /// In eighths of a degree: what a touchpad has turned short of a whole line.
    int wheelRest_ = 0;
    /// The field for which the input method may be composing.
    const void* entry_ = nullptr;
};

} // namespace zoltary
