/*
 * Merges text formats field by field and turns alignment names into values.
 */
#include "platform/text/TextFormat.h"

namespace zoltary {

TextFormat TextFormat::with(const TextFormat& changes) const {
    // Tests whether the optional is set, not what it holds, so a change of `bold = false` or `size
    // = 0` still overrides. A field added to the struct must be added here in declaration order.
    const auto merge = [&](auto member) { return changes.*member ? changes.*member : this->*member; };
    using F = TextFormat;
    return {merge(&F::font),   merge(&F::size),       merge(&F::color),       merge(&F::bold),
            merge(&F::italic), merge(&F::underline),  merge(&F::url),         merge(&F::target),
            merge(&F::align),  merge(&F::leftMargin), merge(&F::rightMargin), merge(&F::indent),
            merge(&F::leading)};
}

TextAlign textAlignNamed(std::string_view name) {
    if (name == "center")
        return TextAlign::Center;
    if (name == "right" || name == "end")
        return TextAlign::Right;
    return name == "justify" ? TextAlign::Justify : TextAlign::Left;
}

} // namespace zoltary
