/*
 * Makes captions that work out their text at each request, and marks captions as markup.
 */
#include "ui/text/Caption.h"

#include "platform/text/Utf.h"

namespace zoltary {

Caption Caption::computed(std::function<std::string()> source) {
    Caption caption;
    caption.source_ = std::move(source);
    return caption;
}

// The function holds a copy of this caption and asks it anew each time, so text and capitals both
// follow the language. Turkish has its own rule, as its "i" becomes a dotted capital.
Caption Caption::inCapitals() const {
    return computed(
        [plain = *this] { return toUpperCase(plain.text(), Texts::instance().currentLang() == "tr_TR"); });
}

Caption ownMarkup(Caption caption) {
    caption.markup_ = true;
    return caption;
}

} // namespace zoltary
