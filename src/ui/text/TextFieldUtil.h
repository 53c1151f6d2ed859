#pragma once

#include "ui/text/Label.h"

namespace zoltary {

/// Makes every label, and keeps the fonts of the registered ones in step with the language.
class TextFieldUtil : public Object {
public:
    /// `isPushToTexts` registers the label. `forceChangeFont` gives an unregistered one the font of the
    /// present language, once.
    static std::shared_ptr<Label> createTextField(Caption text, const TextFormat& textFormat,
                                                  std::optional<Filter> filter = {},
                                                  bool isPushToTexts = true, bool forceChangeFont = false);

    static size_t registeredCount() { return instance().living().size(); }

private:
    struct TextData {
        Link<Label> text;
        bool isBold;
    };

    TextFieldUtil();
    static TextFieldUtil& instance();

    void add(TextData entry);
    const std::vector<TextData>& living();
    void changeFonts();

    std::vector<TextData> texts_;
};

} // namespace zoltary
