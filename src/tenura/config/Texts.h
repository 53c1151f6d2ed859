#pragma once

#include "platform/events/Link.h"
#include "tenura/config/StringFormat.h"

#include <optional>

namespace zoltary {

class CFGFile;
class TextField;

/// The texts of the language in use. First used once the resource pack is decoded.
class Texts {
public:
    /// The language to start in. It counts only if it is set before the first use of instance().
    static inline std::optional<std::string> defaultLocale;

    static Texts& instance();

    /// A locale such as "en_EN".
    const std::string& currentLang() const { return currentLang_; }
    /// Saves the choice and broadcasts "onLocaleChange" on "global".
    void switchLanguage(const std::string& lang);

    /// The arguments (texts, numbers, booleans) fill {0}, {1} and so on.
    template <class... Arguments>
    std::string getText(std::string_view key, const Arguments&... arguments) const {
        return lookUp(key, StringFormat::toTexts(arguments...));
    }

    /// Sets the field's text now and again after every language switch.
    template <class... Arguments>
    void applyTextField(TextField& field, std::string_view key, const Arguments&... arguments) {
        bind(field, key, StringFormat::toTexts(arguments...));
    }

private:
    struct Binding {
        Link<TextField> field;
        std::string key;
        std::vector<std::string> arguments;
    };

    Texts() = default;
    void load(const std::string& lang);
    std::string lookUp(std::string_view key, std::span<const std::string> arguments) const;
    void bind(TextField& field, std::string_view key, std::vector<std::string> arguments);

    std::string currentLang_;
    std::shared_ptr<const CFGFile> table_;
    std::vector<Binding> bindings_;
};

/// Short for Texts::instance().getText().
template <class... Arguments>
std::string localized(std::string_view key, const Arguments&... arguments) {
    return Texts::instance().getText(key, arguments...);
}

} // namespace zoltary
