/*
 * Declares the reader of present records, which looks users up without changing the manager.
 */
#pragma once

#include "tenura/user/PresentData.h"

#include <vector>

namespace zoltary {

class UserDataManager;
class PacketValues;

struct PresentsDataParser {
    static std::vector<PresentData> parse(const PacketValues& values, const UserDataManager& users);
};

} // namespace zoltary
