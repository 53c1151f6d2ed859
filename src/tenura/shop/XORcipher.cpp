#include "tenura/shop/XORcipher.h"

#include "platform/device/Random.h"
#include "platform/text/Utf.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace zoltary {

namespace {

bool standsForItself(char16_t unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') ||
           std::u16string_view(u"@*_+-./").find(unit) != std::u16string_view::npos;
}

/// The unit that the text's beginning gives as `prefix` and so many hexadecimal digits.
std::optional<char16_t> escapedUnit(std::u16string_view text, std::u16string_view prefix, size_t digitCount) {
    if (!text.starts_with(prefix))
        return std::nullopt;
    const std::string digits = fromUtf16(text.substr(prefix.size(), digitCount));
    uint16_t unit = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    return static_cast<size_t>(end - digits.data()) == digitCount ? std::optional<char16_t>(unit)
                                                                  : std::nullopt;
}

} // namespace

std::u16string XORcipher::apply(std::u16string_view source) const {
    std::u16string result(source);
    for (size_t i = 0; i < result.size() && !key_.empty(); ++i)
        result[i] ^= key_[i % key_.size()];
    return result;
}

std::string XORcipher::xor_escape(std::u16string_view source) const {
    std::string escaped;
    for (const char16_t unit : apply(source)) {
        char text[8];
        std::snprintf(text, sizeof text,
                      standsForItself(unit) ? "%c"
                      : unit < 256          ? "%%%02X"
                                            : "%%u%04X",
                      unit);
        escaped += text;
    }
    return escaped;
}

std::u16string XORcipher::xor_unescape(std::u16string_view source) const {
    std::u16string units;
    while (!source.empty()) {
        const auto wide = escapedUnit(source, u"%u", 4);
        const auto narrow = escapedUnit(source, u"%", 2);
        units += wide.value_or(narrow.value_or(source.front()));
        source.remove_prefix(wide ? 6 : narrow ? 3 : 1);
    }
    return apply(units);
}

std::string XORcipher::generateRandomKey(size_t length, std::string_view alphabet) {
    std::string key;
    while (key.size() < length)
        key += alphabet.at(secureRandomBelow(alphabet.size()));
    return key;
}

std::string unscrambleStoreKey(std::string_view scrambled) {
    constexpr size_t KEY_LENGTH = 128;
    const std::u16string units = toUtf16(scrambled);
    if (units.size() <= KEY_LENGTH)
        return {};
    const std::u16string plain =
        XORcipher(units.substr(0, KEY_LENGTH)).xor_unescape(units.substr(KEY_LENGTH));
    return plain.size() > KEY_LENGTH ? fromUtf16(plain.substr(KEY_LENGTH)) : std::string();
}

} // namespace zoltary
