/*
 * Converts configuration values in two steps: cast() picks a type from the look of the text, and
 * assign() then fits the value to the member that receives it. Both read numbers through
 * leadingNumber(), which ignores whatever follows the number. Objects leave only through
 * toObject(); the plain conversions throw for them.
 */
#include "core/utils/Cast.h"

#include "core/utils/DebugText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace zoltary {
namespace {

// Drops the fraction and keeps the low 32 bits: 4294967297 gives 1, and 2147483648 gives
// -2147483648. The remainder is taken first so that the number fits 64 bits. NaN and infinity give
// 0.
int32_t wrapToInt(double number) {
    return std::isfinite(number) ? static_cast<int32_t>(static_cast<int64_t>(std::fmod(number, 0x1p32))) : 0;
}

std::optional<ConfigValue> leadingNumber(std::string_view text) {
    // Judged on the whole text before it is cut, so a dot anywhere makes a double: "12 a.b" gives
    // 12.0.
    const bool isReal = Cast::isNumber(text);
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    // A digit must follow the sign, which rules out ".5", blank text, and the "inf" and "nan" that
    // from_chars() would accept.
    if (text.find_first_of("0123456789") != 0)
        return std::nullopt;

    auto format = std::chars_format::general;
    if (!isReal) {
        const bool isHex = text.starts_with("0x") || text.starts_with("0X");
        // Without a dot a decimal exponent is not read: "1e3" gives 1, but "1.0e3" gives 1000.
        // "0x1F" gives 31.
        format = isHex ? std::chars_format::hex : std::chars_format::fixed;
        text.remove_prefix(isHex ? 2 : 0);
        text = text.substr(0, text.find_first_not_of("0123456789abcdefABCDEF"));
    }
    // Stays 0 when from_chars() fails, as for a bare "0x" or a number out of range.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, format);
    return isReal ? ConfigValue(sign * number) : ConfigValue(wrapToInt(sign * number));
}

double numberOf(const ConfigValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return numberOf(leadingNumber(*text).value_or(0));
    if (const auto* object = std::get_if<std::shared_ptr<Object>>(&value))
        throw Error("Cannot convert " + textFormOf(**object) + " to a plain value");
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    return std::holds_alternative<double>(value) ? std::get<double>(value) : std::get<int32_t>(value);
}

} // namespace

ConfigValue Cast::cast(std::string_view text) {
    // The tag may stand anywhere, and what precedes it is dropped.
    if (const auto tag = text.find(STRING_TAG); tag != std::string_view::npos)
        return std::string(text.substr(tag + STRING_TAG.size()));
    if (const auto number = leadingNumber(text))
        return *number;
    if (text == TRUE_AS_STRING || text == FALSE_AS_STRING)
        return toBoolean(text);
    return std::string(text);
}

// A number is spelled anew, so an untagged "007" arrives as "7" and "0x10" as "16".
void Cast::assign(std::string& member, const ConfigValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        member = *text;
    else if (const auto* flag = std::get_if<bool>(&value))
        member = *flag ? TRUE_AS_STRING : FALSE_AS_STRING;
    else
        member = toText(numberOf(value));
}

void Cast::assign(int32_t& member, const ConfigValue& value) {
    member = wrapToInt(numberOf(value));
}

void Cast::assign(double& member, const ConfigValue& value) {
    member = numberOf(value);
}

void Cast::assign(bool& member, const ConfigValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // cast() has already made "false" a flag and "0" a number, so a text that it leaves as text
    // counts as true unless empty.
    member = text ? !text->empty() : numberOf(value) != 0;
}

Object& Cast::toObject(const ConfigValue& value) {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&value);
    if (!object)
        throw Error("Cannot convert a plain value to an object");
    return **object;
}

} // namespace zoltary
