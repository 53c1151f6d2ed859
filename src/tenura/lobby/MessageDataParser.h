/*
 * Declares the parser from packet values to messages, which keeps no state.
 */
#pragma once

#include "tenura/lobby/MessageModel.h"

namespace zoltary {

class UserDataManager;
class PacketValues;

struct MessageDataParser {
    static MessageList parse(const PacketValues& values, const UserDataManager& users);
};

} // namespace zoltary
