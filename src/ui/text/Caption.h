#pragma once

#include "tenura/config/Texts.h"

#include <functional>

namespace zoltary {

/// What a label or a button says. A string converts to one and is always shown literally; only ownMarkup()
/// makes a caption markup.
class Caption {
public:
    Caption(std::string text = {}) : text_(std::move(text)) {}
    Caption(const char* text) : text_(text) {}

    /// Asked again after every change of language, for as long as the label lives.
    static Caption computed(std::function<std::string()> source);

    /// In capital letters, by the rules of the language in use.
    [[nodiscard]] Caption inCapitals() const;

    std::string text() const { return source_ ? source_() : text_; }
    bool isMarkup() const { return markup_; }
    bool followsLanguage() const { return source_ != nullptr; }

private:
    friend Caption ownMarkup(Caption caption);

    std::string text_;
    std::function<std::string()> source_;
    bool markup_ = false;
};

/// The text of a key, in whatever language is in use.
template <class... Arguments>
Caption textKey(std::string_view key, Arguments... arguments) {
    static_assert((!std::is_same_v<Arguments, std::string_view> && ...), "The caption outlives this call");
    return Caption::computed([key = std::string(key), arguments...] { return localized(key, arguments...); });
}

/// For markup that the client itself wrote. Text from outside goes into it only through escapeMarkup().
Caption ownMarkup(Caption caption);

} // namespace zoltary
