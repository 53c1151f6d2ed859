/*
 * Shortens names for display and looks up friends by id.
 */
#include "tenura/user/UserData.h"

#include <algorithm>

namespace zoltary {

std::string shortenName(std::string_view name) {
    const size_t blank = name.find(' ');
    if (blank == std::string_view::npos)
        return std::string(name);

    size_t end = blank + 1;
    if (end < name.size() && name[end] != ' ') {
        // In UTF-8 the bytes after a letter's first have the form 10xxxxxx. Skipping them keeps
        // the letter whole: in "Ali Şen" the end moves from 4 to 6, which gives "Ali Ş".
        const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
        do
            ++end;
        while (end < name.size() && isContinuation(name[end]));
    }
    return std::string(name.substr(0, end));
}

bool UserData::hasFriend(int32_t friendId) const {
    return std::ranges::any_of(friendsList, [&](const auto& user) { return user->userId == friendId; });
}

} // namespace zoltary
