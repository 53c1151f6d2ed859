/*
 * Downloads one HTTP or HTTPS address through Qt and reports the body or a failure to a callback.
 * An HttpDownload listens to its reply, gathers the body as it arrives and checks redirects, size
 * and status on the way. Success, failure and the deadline all meet in finish(), which lets only
 * the first outcome through. The replies come from one shared access manager, made on first use
 * and deleted by endHttpDownloads().
 */
#include "platform/net/HttpDownload.h"

#include "platform/io/QtBytes.h"
#include "platform/time/Timer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace zoltary {
namespace {

constexpr double TIME_LIMIT = 15'000;
constexpr qint64 SIZE_LIMIT = 8 * 1024 * 1024;
constexpr int REDIRECT_LIMIT = 8;
constexpr char NOT_HTTP[] = "Only HTTP and HTTPS addresses are fetched";

bool isHttp(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

// The pointer turns null when the manager is deleted, by the application or by endHttpDownloads(),
// so accessManager() knows to make another.
QPointer<QNetworkAccessManager>& managerInUse() {
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

QNetworkAccessManager& accessManager() {
    auto& manager = managerInUse();
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

/// Lives as a child of its reply.
class HttpDownload : public QObject, public Object {
public:
    HttpDownload(QNetworkReply* reply, std::function<void(Network::Download)> done)
        : QObject(reply), reply_(reply), done_(std::move(done)) {
        // Caps what Qt holds unread, so that a large answer cannot pile up in memory between two
        // reads.
        reply->setReadBufferSize(SIZE_LIMIT);
        connect(reply, &QNetworkReply::redirected, this, &HttpDownload::follow);
        connect(reply, &QNetworkReply::readyRead, this, &HttpDownload::collect);
        connect(reply, &QNetworkReply::finished, this, &HttpDownload::complete);
        deadline_.start();
    }

private:
    void follow(const QUrl& target) {
        if (isHttp(target))
            emit reply_->redirectAllowed();
        else
            finish({.failure = NOT_HTTP});
    }

    void collect() {
        // A body of exactly 8,388,608 bytes passes and one more byte fails. An announced length
        // over the limit fails at once, without waiting for the bytes; a missing header counts as
        // 0.
        body_ += reply_->read(SIZE_LIMIT + 1);
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (std::max<qint64>(body_.size(), announced) > SIZE_LIMIT)
            finish({.failure = "The answer is larger than 8 MiB"});
    }

    void complete() {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means that no HTTP answer came, which the error check below reports. By whole
        // division 204 gives 2 and passes, while 404 gives 4 and fails.
        if (status != 0 && status / 100 != 2)
            return finish({.failure = "HTTP status " + std::to_string(status)});
        // The error's text is left out, since it may quote the address.
        if (reply_->error() != QNetworkReply::NoError)
            return finish({.failure = "Network error " + std::to_string(reply_->error())});
        // Takes what is still unread. If that breaks the size limit, collect() has already
        // finished with a failure and the next line does nothing.
        collect();
        finish({.body = toBytes(body_)});
    }

    void giveUp() { finish({.failure = "No complete answer within 15 s"}); }

    void finish(Network::Download result) {
        if (!done_)
            return;
        deadline_.stop();
        reply_->disconnect(this);
        // Qt does not take an abort from inside each of the reply's signals; deleting it aborts it as well.
        reply_->deleteLater();
        // The callback is emptied before it runs, so a second finish() returns early even when it
        // comes from inside the callback.
        std::exchange(done_, nullptr)(std::move(result));
    }

    QNetworkReply* reply_;
    std::function<void(Network::Download)> done_;
    QByteArray body_;
    Timer deadline_{Timer::Mode::Once, TIME_LIMIT, {this, &HttpDownload::giveUp}};
};

} // namespace

void startHttpDownload(const std::string& url, std::function<void(Network::Download)> done) {
    QNetworkRequest request{QUrl(QString::fromStdString(url))};
    if (!isHttp(request.url()))
        return done({.failure = NOT_HTTP});
    // Under this policy Qt holds each redirect until redirectAllowed() is emitted, which follow()
    // does only for HTTP and HTTPS targets.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(REDIRECT_LIMIT);
    // The reply becomes the parent and deletes this object along with itself, so no pointer is
    // kept here.
    new HttpDownload(accessManager().get(request), std::move(done));
}

void endHttpDownloads() {
    delete managerInUse().data();
    // Its connections are taken down on a thread of its own, which hands their remains back to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zoltary
