#include "platform/storage/Keyring.h"

#include "platform/device/Application.h"

#include <QFileInfo>
#include <qt6keychain/keychain.h>

namespace zoltary {
namespace {

constexpr char SERVICE[] = "zoltary";
/// Long enough for the user to unlock the keyring.
constexpr double PATIENCE = 60'000;

/// Asking where there is none would start one.
bool hasDesktopBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

/// A job deletes itself when it ends, which may be after the waiting has been given up.
template <class Job>
QKeychain::Error runJob(
    Job* job, const std::string& entry, const std::function<void()>& onEnd = [] {}) {
    std::optional<QKeychain::Error> outcome;
    const QObject receiver;
    QObject::connect(job, &QKeychain::Job::finished, &receiver, [&] {
        outcome = job->error();
        onEnd();
    });
    job->setKey(QString::fromStdString(entry));
    job->setInsecureFallback(false);
    job->start();
    Application::instance().blockUntil([&] { return outcome.has_value(); }, PATIENCE);
    return outcome.value_or(QKeychain::OtherError);
}

} // namespace

Credential readFromKeyring(const std::string& entry) {
    if (!hasDesktopBus())
        return {Credential::State::Unreadable};
    auto* job = new QKeychain::ReadPasswordJob(SERVICE);
    std::string secret;
    // "Not found" is also what a keyring answers that stays locked, so it proves nothing.
    if (runJob(job, entry, [&] { secret = job->textData().toStdString(); }) != QKeychain::NoError)
        return {Credential::State::Unreadable};
    return {Credential::State::Found, secret};
}

bool writeToKeyring(const std::string& entry, const std::string& secret) {
    if (!hasDesktopBus())
        return false;
    auto* job = new QKeychain::WritePasswordJob(SERVICE);
    job->setTextData(QString::fromStdString(secret));
    return runJob(job, entry) == QKeychain::NoError;
}

} // namespace zoltary
