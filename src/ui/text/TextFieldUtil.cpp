#include "ui/text/TextFieldUtil.h"

#include "ui/components/Chores.h"

namespace zoltary {
namespace {

/// Before anything that measures a label.
constexpr int FONT_PRIORITY = 100;

/// Absent for the languages that are written in Latin letters.
std::optional<std::string> languageFont() {
    const std::string& language = Texts::instance().currentLang();
    if (language == "jp_JP")
        return Font::JP_FONT;
    if (language == "kr_KR")
        return Font::KR_FONT;
    return std::nullopt;
}

} // namespace

TextFieldUtil::TextFieldUtil() {
    onLocaleChange({this, &TextFieldUtil::changeFonts}, FONT_PRIORITY);
}

TextFieldUtil& TextFieldUtil::instance() {
    static TextFieldUtil& util = *new TextFieldUtil;
    return util;
}

std::shared_ptr<Label> TextFieldUtil::createTextField(Caption text, const TextFormat& textFormat,
                                                      std::optional<Filter> filter, bool isPushToTexts,
                                                      bool forceChangeFont) {
    const bool takesLanguageFont = isPushToTexts || forceChangeFont;
    auto label = make<Label>(takesLanguageFont ? textFormat.with({.font = languageFont()}) : textFormat);
    label->setCaption(std::move(text));
    if (filter)
        label->setFilters({*filter});
    if (isPushToTexts)
        instance().add({label, textFormat.font == Font::STANDART_BOLD});
    return label;
}

void TextFieldUtil::add(TextData entry) {
    // Sweeping only when the list would grow keeps a registration cheap.
    if (texts_.size() == texts_.capacity())
        living();
    texts_.push_back(std::move(entry));
}

const std::vector<TextFieldUtil::TextData>& TextFieldUtil::living() {
    std::erase_if(texts_, [](const TextData& entry) { return !entry.text; });
    return texts_;
}

void TextFieldUtil::changeFonts() {
    const std::optional<std::string> font = languageFont();
    // A copy, since the layouts that follow may make and destroy labels.
    for (const TextData& entry : std::vector(living())) {
        if (entry.text)
            entry.text->changeFont(font.value_or(entry.isBold ? Font::STANDART_BOLD : Font::STANDART));
    }
}

} // namespace zoltary
