/*
 * Replaces placeholders in one pass from left to right. At each position format() asks the rule
 * for the length of a match, turns the match into an argument number and appends that argument;
 * where nothing matches it copies one character.
 */
#include "tenura/config/StringFormat.h"

#include <charconv>

namespace zoltary {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c) {
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads one or two digits after the brace: "{7}" gives 7 and "{12}" gives 12. A name such as
// "{name}" gives 0, the first argument.
size_t argumentNumber(std::string_view match) {
    if (match.size() < 3 || !isDigit(match[1]))
        return 0;
    const size_t first = match[1] - '0';
    if (match.size() == 3)
        return first;
    return isDigit(match[2]) ? first * 10 + (match[2] - '0') : 0;
}

} // namespace

// "{0}{1} ML" gives 6. An unclosed brace ends the run without being counted, so "{0}{1" gives 3
// and "{0" gives 0.
size_t StringFormat::placeholders(std::string_view text) {
    size_t matched = 0;
    while (matched < text.size() && text[matched] == '{') {
        size_t end = matched + 1;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
        if (end == text.size() || text[end] != '}')
            break;
        matched = end + 1;
    }
    return matched;
}

std::string StringFormat::format(std::string_view text, Rule rule, std::span<const std::string> arguments) {
    std::string result;
    while (!text.empty()) {
        const size_t length = rule(text);
        if (length == 0) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        const size_t number = argumentNumber(text.substr(0, length));
        // A missing argument stays visible: "Pay {1} ML" with one argument becomes "Pay {param: 1
        // not defined} ML". Inserted text is not searched for placeholders again.
        result += number < arguments.size() ? arguments[number]
                                            : "{param: " + std::to_string(number) + " not defined}";
        text.remove_prefix(length);
    }
    return result;
}

std::string StringFormat::toText(double value) {
    // Without an exponent the largest doubles take 309 digits and the smallest over 320 places,
    // which still fits.
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

} // namespace zoltary
