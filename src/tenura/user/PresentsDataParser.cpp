/*
 * Turns a packet's present records into PresentData and links each to its sender and receiver.
 * Users are only looked up, not created, so a link stays absent for an unknown id while the id
 * itself is kept.
 */
#include "tenura/user/PresentsDataParser.h"

#include "core/external/io/FieldValue.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

std::vector<PresentData> PresentsDataParser::parse(const PacketValues& values, const UserDataManager& users) {
    std::vector<PresentData> presents;
    for (const PacketValues& record : values.records(3)) {
        // The price is not in the record and stays 0.
        presents.push_back({.presentId = record.intAt(2),
                            .senderId = record.intAt(0),
                            .receiverId = record.intAt(1),
                            .sender = users.getUserById(record.intAt(0)),
                            .receiver = users.getUserById(record.intAt(1))});
    }
    return presents;
}

} // namespace zoltary
