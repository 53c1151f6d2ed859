/*
 * Splits a location into its address and query pairs, and builds addresses in the other direction.
 * The constructor cuts pieces off the front of a view with takeUntil(). withQuery() joins values
 * as given, so those with reserved characters must pass through percentEncoded() first.
 */
#include "gameui/webView/WebAddress.h"

#include "platform/device/Settings.h"

#include <algorithm>

namespace zoltary {
namespace {

/// Takes off the text up to the separator, and the separator with it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and min keeps the removal within it: "abc"
    // leaves an empty rest.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

bool isUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

} // namespace

WebAddress::WebAddress(std::string_view location) : address(takeUntil(location, '?')) {
    for (std::string_view pieces = takeUntil(location, '?'); !pieces.empty();) {
        std::string_view piece = takeUntil(pieces, '&');
        if (std::ranges::count(piece, '=') != 1)
            continue;
        const std::string key(takeUntil(piece, '='));
        // A repeated key keeps its last value, and "a=" gives an empty one.
        query[key] = piece;
    }
}

bool WebAddress::isGamePage(std::string_view name) const {
    return address == gamePage(name);
}

std::string withQuery(std::string address, std::initializer_list<QueryPair> query) {
    for (const auto& [key, value] : query) {
        address += address.find('?') == std::string::npos ? '?' : '&';
        address.append(key).append("=").append(value);
    }
    return address;
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, since a negative char would give a negative index. The byte 0xE9 gives 14 and
        // 9, so "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += {'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]};
    }
    return encoded;
}

std::string gamePage(std::string_view name) {
    return Settings::instance().webServerBaseUrl + "/game01/pages/" + std::string(name);
}

} // namespace zoltary
