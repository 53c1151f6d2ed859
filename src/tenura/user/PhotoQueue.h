#pragma once

#include "platform/io/Bytes.h"
#include "tenura/user/UserData.h"

#include <deque>

namespace zoltary {

/// Fetches users' photos, one at a time. A fetch that fails or times out leaves the picture as it was.
class PhotoQueue : public Object {
public:
    static PhotoQueue& instance();

    void add(UserData& user);

private:
    PhotoQueue() = default;
    void fetchNext();

    std::deque<Link<UserData>> waiting_;
    bool isLoading_ = false;
};

} // namespace zoltary
