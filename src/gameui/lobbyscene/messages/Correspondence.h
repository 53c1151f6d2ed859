#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zoltary {

class UserData;
struct MessageModel;

/// The other party of a message in that folder; absent for a user who is not known.
const std::shared_ptr<UserData>& correspondentOf(const MessageModel& message, int32_t group);

/// Sends the text, and puts a local copy at the head of the outbox so that it shows without asking the
/// server.
void sendOfflineMessage(const std::shared_ptr<UserData>& receiver, std::string text);

} // namespace zoltary
