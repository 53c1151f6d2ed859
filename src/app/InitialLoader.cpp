/*
 * Fetches the queued URLs one at a time and decodes each into a picture or an asset library. The
 * front of the queue is the file in progress, and it stays there until the progress listeners have
 * run.
 */
#include "app/InitialLoader.h"

#include "platform/display/BitmapData.h"
#include "platform/events/Errors.h"
#include "platform/io/Fetch.h"
#include "platform/symbols/AssetLibrary.h"

namespace zoltary {
namespace {

FileContent decode(const std::string& url, const Bytes& bytes) {
    try {
        if (url.ends_with(".png"))
            return BitmapData::decode(bytes);
        return AssetLibrary::load(bytes);
    } catch (const Error& error) {
        throw Error(error.what() + (" " + url));
    }
}

} // namespace

void InitialLoader::addToLoad(std::string url) {
    queue_.push_back(std::move(url));
    // Only a URL that enters an empty queue starts a fetch; the others are started by take().
    if (queue_.size() == 1)
        loadFirst();
}

void InitialLoader::loadFirst() {
    fetchFile(
        queue_.front(), this, [this](const Bytes& bytes) { take(bytes); },
        [this](const std::string& reason) { throw Error(reason + " " + queue_.front()); });
}

void InitialLoader::take(const Bytes& bytes) {
    currentFile = queue_.front();
    crrentContent = decode(currentFile, bytes);
    dispatchEvent(Event::PROGRESS);
    // Removed after the progress event, so that a URL added by a listener finds the queue occupied
    // and does not start a second fetch alongside.
    queue_.pop_front();
    if (queue_.empty())
        dispatchEvent(Event::COMPLETE);
    else
        loadFirst();
}

} // namespace zoltary
