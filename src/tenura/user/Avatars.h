#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace zoltary {

class BitmapData;

/// The pictures of the built-in avatars, 160 units square.
class Avatars {
public:
    /// Symbol names by the avatar id that the server keeps; ids 7 to 9 repeat 1 to 3.
    static constexpr std::array<std::string_view, 13> allAvatarsList{
        "defaultAvatar",      "avatar_freepik_m_0", "avatar_freepik_m_1", "avatar_freepik_m_2",
        "avatar_freepik_m_3", "avatar_freepik_m_4", "avatar_freepik_m_5", "avatar_freepik_m_0",
        "avatar_freepik_m_1", "avatar_freepik_m_2", "avatar_freepik_w_0", "avatar_freepik_w_1",
        "avatar_freepik_w_2"};

    static Avatars& instance();

    /// The index itself, or that of the default avatar for one outside the list.
    static constexpr int32_t validIndex(int32_t index) {
        return index >= 0 && index < std::ssize(allAvatarsList) ? index : 0;
    }

    std::shared_ptr<BitmapData> getAvatar(int32_t index);

private:
    Avatars() = default;

    std::map<std::string_view, std::shared_ptr<BitmapData>> pictures_;
};

} // namespace zoltary
