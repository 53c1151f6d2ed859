/*
 * Fetches photos in the order they were asked for, with one request under way at a time. add()
 * starts the chain if it is idle, and each answer, good or bad, calls fetchNext() to go on until
 * the queue is empty.
 */
#include "tenura/user/PhotoQueue.h"

#include "platform/display/BitmapData.h"
#include "platform/events/Errors.h"
#include "platform/io/Fetch.h"

#include <algorithm>

namespace zoltary {

namespace {

bool wantsPhoto(const UserData* user) {
    return user && !user->isUseAvatar && !user->photo_url.empty();
}

void setPhoto(UserData& user, const Bytes& file) {
    // An error must not escape, or the caller would never reach fetchNext() and the queue would
    // stall.
    try {
        user.photo = BitmapData::decode(file);
    } catch (const Error& error) {
        logDebug(std::string("unreadable photo: ") + error.what());
    }
}

} // namespace

PhotoQueue& PhotoQueue::instance() {
    static PhotoQueue& queue = *new PhotoQueue;
    return queue;
}

void PhotoQueue::add(UserData& user) {
    // Only waiting users are compared, so one whose fetch is under way can be queued again, for
    // instance with a new address.
    if (std::ranges::count(waiting_, &user, &Link<UserData>::get) == 0)
        waiting_.emplace_back(&user);
    if (!isLoading_)
        fetchNext();
}

void PhotoQueue::fetchNext() {
    while (!waiting_.empty() && !wantsPhoto(waiting_.front()))
        waiting_.pop_front();
    isLoading_ = !waiting_.empty();
    if (!isLoading_)
        return;

    const Link<UserData> user = waiting_.front();
    waiting_.pop_front();
    fetchUrl(
        "http://" + user->photo_url, this,
        [this, user](const Bytes& file) {
            // The user may have switched to an avatar during the fetch, and the photo must not
            // replace it.
            if (wantsPhoto(user))
                setPhoto(*user, file);
            fetchNext();
        },
        [this](const std::string& reason) {
            logDebug("no photo: " + reason);
            fetchNext();
        });
}

} // namespace zoltary
