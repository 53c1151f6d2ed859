#pragma once

// For the platform's own sources only.

#include <QTransform>

class QWidget;

namespace zoltary {

/// Names the widget that the web view is shown in, and how screen pixels map to its coordinates. Call it
/// again when the mapping changes. Pages load without a host too. A host may be destroyed at any time.
void setWebViewHost(QWidget* host, const QTransform& screenToHost = {});

} // namespace zoltary
