#include "platform/web/EmbeddedBrowser.h"

#include "platform/device/Application.h"
#include "platform/web/WebViewHost.h"

#include <QLoggingCategory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

namespace zoltary {
namespace {

/// Before the listener that takes the window down.
constexpr int EXIT_PRIORITY = 1;

QPointer<QWidget> currentHost;
QTransform currentMapping;
EmbeddedBrowser* runningBrowser = nullptr;

bool isWebPage(const QUrl& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

class Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !isMainFrame || isWebPage(url);
    }

    // Qt would log these with the page's address, which may hold an access token.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

void configureEngine() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-logging --log-level=3 " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

void setWebViewHost(QWidget* host, const QTransform& screenToHost) {
    currentHost = host;
    currentMapping = screenToHost;
    if (runningBrowser)
        runningBrowser->fitIntoHost();
}

EmbeddedBrowser::EmbeddedBrowser() {
    configureEngine();
    const QString folder = QString::fromStdString(Application::instance().dataFolder() + "/web");
    profile_ = new QWebEngineProfile("zoltary");
    profile_->setPersistentStoragePath(folder);
    profile_->setCachePath(folder);
    // A cache on disk would keep the addresses of the pages.
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);

    Application::instance().addEventListener(Application::EXITING, {this, &EmbeddedBrowser::shutDown},
                                             EXIT_PRIORITY);
    runningBrowser = this;
}

void EmbeddedBrowser::load(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (!profile_ || !isWebPage(address))
        return onFailure("Only HTTP and HTTPS pages are shown", 0);
    replacePage();
    page_->load(address);
}

/// A page that is sent elsewhere while it still loads does not report how the second load ends.
void EmbeddedBrowser::replacePage() {
    const std::unique_ptr<QWebEnginePage> previous(page_);
    if (previous)
        QObject::disconnect(previous.get(), nullptr, profile_, nullptr);
    page_ = new Page(profile_);
    QObject::connect(page_, &QWebEnginePage::urlChanged, profile_, [this](const QUrl& url) {
        if (isWebPage(url))
            onLocation(url.toEncoded().toStdString());
    });
    QObject::connect(page_, &QWebEnginePage::loadingChanged, profile_,
                     [this](const QWebEngineLoadingInfo& info) { reportProgress(info); });
    if (view_)
        view_->setPage(page_);
    fitIntoHost();
}

void EmbeddedBrowser::stop() {
    if (page_)
        page_->triggerAction(QWebEnginePage::Stop);
}

void EmbeddedBrowser::place(const Rect& viewPort, bool shown) {
    viewPort_ = viewPort;
    shown_ = shown;
    fitIntoHost();
}

void EmbeddedBrowser::fitIntoHost() {
    const QRect area =
        currentMapping.mapRect(QRectF(viewPort_.x, viewPort_.y, viewPort_.width, viewPort_.height)).toRect();
    if (!shown_ || area.isEmpty() || !currentHost || !page_) {
        if (view_ && view_->isVisible() && currentHost)
            currentHost->setFocus();
        if (view_)
            view_->hide();
        return;
    }
    if (!view_) {
        view_ = new QWebEngineView(currentHost);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        view_->setAttribute(Qt::WA_NoMousePropagation);
        view_->setPage(page_);
    }
    if (view_->parentWidget() != currentHost)
        view_->setParent(currentHost);
    view_->setGeometry(area);
    if (view_->isHidden()) {
        view_->show();
        view_->setFocus();
    }
}

void EmbeddedBrowser::reportProgress(const QWebEngineLoadingInfo& info) {
    // A load that gives way to the next one, as on a redirect by script, has not failed.
    constexpr int ABORTED = -3;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        onLoaded();
    else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != ABORTED)
        onFailure("The page did not load (" + std::to_string(info.errorCode()) + ")", info.errorCode());
}

void EmbeddedBrowser::shutDown() {
    // In this order the engine writes its cookies and ends its processes.
    delete view_;
    delete page_;
    delete profile_;
}

} // namespace zoltary
