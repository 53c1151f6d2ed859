#pragma once

#include <string>

namespace zoltary {

class PlayerData;
class UserData;
struct PresentData;

// The records as developers read them, for logDebug().

std::string toString(const PlayerData& player);
std::string toString(const UserData& user);
std::string toString(const PresentData& present);

} // namespace zoltary
