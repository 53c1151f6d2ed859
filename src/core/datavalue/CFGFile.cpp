/*
 * Splits a text at CR LF and stores each line as a key and its value. For a repeated key the last
 * line counts.
 */
#include "core/datavalue/CFGFile.h"

#include "platform/events/Errors.h"
#include "platform/text/Utf.h"

#include <algorithm>

namespace zoltary {

CFGFile::CFGFile(std::string_view source) {
    constexpr std::string_view LINE_END = "\r\n";
    for (size_t start = 0; start < source.size();) {
        // A last line without CR LF runs to the end of the source.
        const size_t end = std::min(source.find(LINE_END, start), source.size());
        addLine(source.substr(start, end - start));
        start = end + LINE_END.size();
    }
}

void CFGFile::addLine(std::string_view line) {
    // "a=" is too short and is dropped, while "a=b" is kept.
    if (utf16Length(line) < 3)
        return;
    const size_t equals = line.find('=');
    const bool hasKey = equals != std::string_view::npos;
    std::string value(hasKey ? line.substr(equals + 1) : line);
    std::ranges::replace(value, '|', '\r');
    // "hint=one|two//note" stores "one", a CR and "two" under "hint". A line without "=" goes
    // under the empty key.
    texts_.addItem(std::string(line.substr(0, hasKey ? equals : 0)), value.substr(0, value.find("//")));
}

bool CFGFile::containsText(std::string_view key) const {
    if (!getText(key))
        logDebug("missing text " + std::string(key));
    return getText(key) != nullptr;
}

} // namespace zoltary
