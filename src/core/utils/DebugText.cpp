#include "core/utils/DebugText.h"

#include <charconv>

namespace zoltary {

std::string toText(double number) {
    char digits[512];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

std::string formateToString(const std::string& className, std::initializer_list<NamedText> fields) {
    std::string list;
    for (const NamedText& field : fields)
        list += (list.empty() ? "" : ", ") + std::string(field.name) + " = " + field.text;
    return className + "(" + list + ")";
}

} // namespace zoltary
