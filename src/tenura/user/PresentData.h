#pragma once

#include "platform/events/Link.h"

#include <cstdint>
#include <string>

namespace zoltary {

class UserData;

/// A present that a user received, or one on sale.
struct PresentData {
    int32_t presentId = 0;
    int32_t senderId = 0;
    int32_t receiverId = 0;
    /// Absent for a user who was not known when the record was made.
    Link<UserData> sender;
    Link<UserData> receiver;
    /// In gold; only presents on sale have one.
    int32_t price = 0;
};

} // namespace zoltary
