/*
 * Writes one chat message to a log, choosing by the sender's id between bare text and a line with
 * a name.
 */
#include "gameui/chat/ChatLines.h"

#include "tenura/lobby/ChatMessage.h"
#include "tenura/user/TypingColors.h"
#include "tenura/user/UserDataManager.h"
#include "ui/textengine/TLFContainer.h"

namespace zoltary {

void writeChatLine(TLFContainer& log, const ChatMessage& line, const UserDataManager& users) {
    if (line.from == ChatMessage::SYSTEM_SENDER_ID) {
        log.addText(line.message);
    } else if (const auto sender = users.findUser(line.from)) {
        // The colour is settled as the line is written; a typingColor has no effect while
        // vipActive is false.
        log.addUserText(sender->getShortName(), sender->userId, line.message,
                        sender->vipActive ? sender->typingColor : TypingColors::NONE);
    }
}

} // namespace zoltary
