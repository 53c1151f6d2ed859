/*
 * Keeps named values in memory and saves them as one JSON file. Construction loads the file, or
 * moves it aside if it cannot be understood. Changes only mark the store as pending until flush()
 * writes everything, at the latest when the application exits.
 */
#include "platform/storage/LocalStore.h"

#include "platform/device/Application.h"
#include "platform/events/Errors.h"
#include "platform/io/Files.h"

#include <QFile>

namespace zoltary {
namespace {

/// After the listeners that may still put something into the store.
constexpr int EXIT_PRIORITY = -1;
constexpr int MOST_DAMAGED_FILES = 1000;

} // namespace

LocalStore::LocalStore(const std::string& name)
    : path_(Application::instance().dataFolder() + "/" + name + ".json") {
    // A missing file is no damage: the store starts empty and writable. If a damaged one cannot be
    // moved, writing stays off so that it is not overwritten.
    if (mayExist(path_) && !load())
        writable_ = setAside();
    Application::instance().addEventListener(Application::EXITING, {this, &LocalStore::flushPending},
                                             EXIT_PRIORITY);
}

void LocalStore::set(std::string_view key, Json value) {
    values_.set(key, std::move(value));
    pending_ = true;
}

bool LocalStore::flush() {
    // A failed write leaves the store pending, so it is tried again at exit.
    pending_ = !writable_ || !writePrivateFile(path_, toBytes(values_.toString() + "\n"));
    if (pending_)
        logError("cannot write " + path_);
    return !pending_;
}

bool LocalStore::load() try {
    // A file that cannot be read is parsed as empty text.
    const Json stored = Json::parse(toText(readWholeFile(path_).value_or(Bytes())));
    values_ = stored.members();
    return stored.isObject();
} catch (const Error&) {
    return false;
}

bool LocalStore::setAside() const {
    // Takes the first free number: with .damaged-1 and .damaged-2 present, the file becomes
    // .damaged-3. If all are taken, it stays where it is.
    for (int number = 1; number <= MOST_DAMAGED_FILES; ++number) {
        const std::string aside = path_ + ".damaged-" + std::to_string(number);
        if (mayExist(aside))
            continue;
        const bool moved = QFile::rename(QString::fromStdString(path_), QString::fromStdString(aside));
        logError(path_ + " cannot be read" + (moved ? " and is kept as " + aside : "") +
                 "; using the defaults");
        return moved;
    }
    return false;
}

void LocalStore::flushPending() {
    if (pending_)
        flush();
}

} // namespace zoltary
