#pragma once

// For the platform's own sources only.

#include "platform/events/Object.h"
#include "platform/web/Browser.h"

#include <QPointer>

class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace zoltary {

/// Qt WebEngine, with its cookies in the data folder. It works until the application exits.
class EmbeddedBrowser : public Browser, public Object {
public:
    EmbeddedBrowser();

    void load(const std::string& url) override;
    void stop() override;
    void place(const Rect& viewPort, bool shown) override;

    void fitIntoHost();

private:
    void replacePage();
    void reportProgress(const QWebEngineLoadingInfo& info);
    void shutDown();

    QPointer<QWebEngineProfile> profile_;
    QPointer<QWebEnginePage> page_;
    /// Made when the page is first shown, as a child of the host.
    QPointer<QWebEngineView> view_;
    Rect viewPort_{};
    bool shown_ = false;
};

} // namespace zoltary
