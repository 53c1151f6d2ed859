/*
 * Turns a packet's values into messages, with the user ids resolved to user records.
 */
#include "tenura/lobby/MessageDataParser.h"

#include "core/external/io/FieldValue.h"
#include "tenura/net/WireTime.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

MessageList MessageDataParser::parse(const PacketValues& values, const UserDataManager& users) {
    MessageList messages;
    // Each record holds six values: id, sender, receiver, read mark, date, text. The indexes below
    // count within one record.
    for (const PacketValues& record : values.records(6)) {
        // The initializers must follow the order of MessageModel's members, so the read mark,
        // value 3, comes last. Anything but 1 there means unread.
        messages.push_back(
            std::make_shared<MessageModel>(MessageModel{.messageId = record.intAt(0),
                                                        .sender = users.getUserById(record.intAt(1)),
                                                        .receiver = users.getUserById(record.intAt(2)),
                                                        .sendDate = validTime(record.realAt(4)),
                                                        .message = record.textAt(5),
                                                        .isReaded = record.intAt(3) == 1}));
    }
    return messages;
}

} // namespace zoltary
