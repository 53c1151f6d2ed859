/*
 * Turns the attributes of an element, which are kept as text, into typed values, and gathers these
 * in a TextFormat. What is missing or unreadable gives an empty optional, which leaves that field
 * of the format open.
 */
#include "platform/text/Markup.h"

#include <cmath>

namespace zoltary {
namespace {

/// Of "#RRGGBB" or "0xRRGGBB".
std::optional<uint32_t> colorOf(QString text) {
    // Base 16 accepts a leading "0x" too. The mask keeps the low 24 bits: "0x80FF0000" gives
    // FF0000.
    bool valid = false;
    const uint32_t color = text.remove('#').toUInt(&valid, 16);
    return valid ? std::optional(color & 0xFFFFFF) : std::nullopt;
}

} // namespace

std::optional<QString> MarkupTag::text(const char* attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> MarkupTag::number(const char* attribute) const {
    bool valid = false;
    // "12px" gives 12 and "150%" gives 150, so a caller that cares about the percent sign must
    // look at the text. The comparison also turns away "nan" and "inf".
    const double value = text(attribute).value_or("").remove("px").remove('%').toDouble(&valid);
    return valid && std::abs(value) <= 1000 ? std::optional(value) : std::nullopt;
}

TextFormat MarkupTag::format() const {
    TextFormat format{.size = number("fontsize") ? number("fontsize") : number("size"),
                      .color = colorOf(text("color").value_or("")),
                      .leftMargin = number("paragraphstartindent"),
                      .rightMargin = number("paragraphendindent"),
                      .indent = number("textindent")};
    if (const auto face = text("face"))
        format.font = face->toStdString();
    if (const auto align = text("textalign") ? text("textalign") : text("align"))
        format.align = textAlignNamed(align->toLower().toStdString());

    // The element wins over its attribute: <b fontWeight="normal"> is still bold. On other
    // elements "bold" gives true, any other value an explicit false, and no attribute leaves the
    // flag open.
    const auto flag = [&](const char* element, const char* attribute, const char* on) {
        const auto value = text(attribute);
        return name == element ? true : value ? std::optional(*value == on) : std::nullopt;
    };
    format.bold = flag("b", "fontweight", "bold");
    format.italic = flag("i", "fontstyle", "italic");
    format.underline = flag("u", "textdecoration", "underline");
    return format;
}

} // namespace zoltary
