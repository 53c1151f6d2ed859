/*
 * Converts between UTF-8 and UTF-16, and cuts, trims, re-cases and escapes UTF-8 text. Nearly
 * everything goes through decode(), so malformed bytes are replaced on the way in, whatever the
 * operation. cutToBytes() alone works on the raw bytes.
 */
#include "platform/text/Utf.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace zoltary {
namespace {

QString decode(std::string_view text) {
    // The blank keeps a leading U+FEFF from being dropped as a byte order mark.
    return QString::fromStdString(" " + std::string(text)).mid(1);
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    return decode(text).toStdU16String();
}

// Goes through UCS-4, where half a pair has already been replaced. The blank in front protects a
// leading U+FEFF as in decode(), and substr(1) takes it off again.
std::string fromUtf16(std::u16string_view text) {
    std::u32string characters = U" ";
    for (const uint character : QStringView(text).toUcs4())
        characters += static_cast<char32_t>(character);
    return QString::fromStdU32String(characters).toStdString().substr(1);
}

std::string repairUtf8(std::string_view text) {
    return decode(text).toStdString();
}

size_t utf16Length(std::string_view text) {
    return decode(text).size();
}

std::string utf16Substring(std::string_view text, size_t start, size_t count) {
    const std::u16string units = toUtf16(text);
    // `start` is clamped because substr() throws beyond the end; `count` needs no clamp.
    std::u16string_view piece = std::u16string_view(units).substr(std::min(start, units.size()), count);
    // Only the ends can hold half a character that the cut made. With an emoji at units 1 and 2,
    // start 2 drops its second half, and start 0 with count 2 drops its first.
    if (!piece.empty() && QChar::isLowSurrogate(piece.front()))
        piece.remove_prefix(1);
    if (!piece.empty() && QChar::isHighSurrogate(piece.back()))
        piece.remove_suffix(1);
    return fromUtf16(piece);
}

std::string cutToBytes(std::string_view text, size_t maxBytes) {
    size_t end = std::min(maxBytes, text.size());
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to where that
    // character starts. A three-byte character cut at byte 2 goes entirely.
    while (end > 0 && end < text.size() && (text[end] & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

std::string toUpperCase(std::string_view text, bool turkish) {
    QString letters = decode(text);
    if (turkish)
        letters.replace(u'i', u'İ');
    return letters.toUpper().toStdString();
}

std::string toLowerCase(std::string_view text) {
    // İ is replaced first, since Unicode lower-cases it to an i followed by a combining dot, which
    // would not equal a plain "i".
    return decode(text).replace(u'İ', u'i').toLower().toStdString();
}

std::string trimmed(std::string_view text) {
    return decode(text).trimmed().toStdString();
}

std::string escapeMarkup(std::string_view text) {
    return decode(text).toHtmlEscaped().replace(u'\'', "&#39;").toStdString();
}

} // namespace zoltary
