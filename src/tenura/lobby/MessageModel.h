#pragma once

#include "tenura/user/UserData.h"

namespace zoltary {

/// One offline message.
struct MessageModel {
    /// 0 in the local copy of a message just sent.
    int32_t messageId = 0;
    /// Either is absent for a user who is not known; a local copy has no sender.
    std::shared_ptr<UserData> sender;
    std::shared_ptr<UserData> receiver;
    /// Milliseconds since the epoch.
    double sendDate = 0;
    /// Plain text.
    std::string message;
    bool isReaded = false;
};

using MessageList = std::vector<std::shared_ptr<MessageModel>>;

} // namespace zoltary
