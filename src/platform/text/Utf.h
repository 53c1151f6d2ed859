#pragma once

#include <string>
#include <string_view>

namespace zoltary {

/// Bytes that form no character become U+FFFD.
std::u16string toUtf16(std::string_view text);
/// Half of a surrogate pair becomes U+FFFD.
std::string fromUtf16(std::u16string_view text);
std::string repairUtf8(std::string_view text);

/// The length in UTF-16 units, in which limits on names and messages are counted.
size_t utf16Length(std::string_view text);
/// Start and count are UTF-16 units and may reach past the end. A character cut in half is left out.
std::string utf16Substring(std::string_view text, size_t start, size_t count = std::string::npos);
/// The longest beginning of whole characters that fits into so many bytes.
std::string cutToBytes(std::string_view text, size_t maxBytes);

/// With `turkish`, "i" becomes "İ".
std::string toUpperCase(std::string_view text, bool turkish = false);
std::string toLowerCase(std::string_view text);
/// Without the white space at both ends.
std::string trimmed(std::string_view text);

/// Makes a text stand for itself inside markup, in an attribute's value too.
std::string escapeMarkup(std::string_view text);

} // namespace zoltary
