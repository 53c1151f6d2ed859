#pragma once

namespace zoltary {

class TLFContainer;
class UserDataManager;
struct ChatMessage;

/// Adds a line to a chat log: a system line as it stands, a user's after his name and, for a VIP, in his
/// colour. A line from a user who is not known is left out.
void writeChatLine(TLFContainer& log, const ChatMessage& line, const UserDataManager& users);

} // namespace zoltary
