/*
 * Builds readable text: numbers in plain decimal notation, and one-line descriptions such as
 * "Name(a = 1, b = 2)".
 */
#include "core/utils/DebugText.h"

#include <charconv>

namespace zoltary {
namespace {

struct UtilsConstants {
    static constexpr const char* TO_STRING_DELEMITER = ", ";
    static constexpr const char* TO_STRING_DECORATION = " = ";
    static constexpr const char* TO_STRING_START = "(";
    static constexpr const char* TO_STRING_END = ")";
};

} // namespace

std::string toText(double number) {
    // Fixed notation has no exponent, so 1e21 is written as 1 and 21 zeros. The longest doubles
    // take over 300 characters, which fit here.
    char digits[512];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

std::string formateToString(const std::string& className, std::initializer_list<NamedText> fields) {
    std::string list;
    // A still empty list marks the first field, which gets no delimiter. No fields at all give
    // "Name()".
    for (const NamedText& field : fields)
        list += (list.empty() ? "" : UtilsConstants::TO_STRING_DELEMITER) + std::string(field.name) +
                UtilsConstants::TO_STRING_DECORATION + field.text;
    return className + UtilsConstants::TO_STRING_START + list + UtilsConstants::TO_STRING_END;
}

} // namespace zoltary
