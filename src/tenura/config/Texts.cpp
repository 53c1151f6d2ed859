/*
 * Finds the text table of a language among the loaded files, looks up texts by key and fills in
 * their arguments. The first successful instance() fixes the language; switchLanguage() later
 * replaces the table, refreshes the bound fields and then tells the rest of the program. bindings_
 * holds the key and arguments of each bound field, which is what makes the refresh possible.
 */
#include "tenura/config/Texts.h"

#include "core/broadcasting/Bus.h"
#include "core/datavalue/CFGFile.h"
#include "core/fileSystem/IFS.h"
#include "core/ioc/Context.h"
#include "platform/events/Errors.h"
#include "platform/text/TextField.h"
#include "tenura/config/GameSettings.h"

namespace zoltary {

namespace {

constexpr char FALLBACK_LOCALE[] = "en_EN";

// Gives null if the file system bean, the file or its decoded table is absent, so callers need
// only one check.
std::shared_ptr<const CFGFile> findTable(const std::string& lang) {
    const std::string path = "res/tenura/config/texts_" + lang + ".cfg";
    const Link<IFS> files = beanById<IFS>("vfs");
    const auto* file = files ? dynamic_cast<const FsFile*>(files->getFile(path)) : nullptr;
    const auto* table = file ? std::get_if<std::shared_ptr<CFGFile>>(&file->content) : nullptr;
    return table ? *table : nullptr;
}

} // namespace

Texts& Texts::instance() {
    static Texts& texts = *new Texts;
    // A notice may ask for a text before the pack is decoded; the choice of language stays open until then.
    if (!texts.table_) {
        // A preset defaultLocale wins over the saved setting. Afterwards it holds the language
        // really taken, which may be the fallback.
        texts.load(defaultLocale.value_or(GameSettings::instance().dataBase().locale));
        if (texts.table_)
            defaultLocale = texts.currentLang_;
    }
    return texts;
}

void Texts::load(const std::string& lang) {
    table_ = findTable(lang);
    // currentLang_ names the table in use and not the one asked for: without a table for "tr_TR"
    // it becomes "en_EN".
    currentLang_ = table_ ? lang : FALLBACK_LOCALE;
    if (!table_)
        table_ = findTable(FALLBACK_LOCALE);
}

void Texts::switchLanguage(const std::string& lang) {
    if (lang == currentLang_)
        return;
    GameSettings::instance().updateField(&SharedDataModel::locale, lang);
    load(lang);
    // The bound fields are set before the broadcast, so its listeners already find them in the new
    // language.
    for (const auto& [field, key, arguments] : bindings_) {
        if (field)
            field->setText(lookUp(key, arguments));
    }
    broadcast("global", "onLocaleChange");
}

std::string Texts::lookUp(std::string_view key, std::span<const std::string> arguments) const {
    if (const std::string* text = table_ ? table_->getText(key) : nullptr)
        return StringFormat::format(*text, StringFormat::placeholders, arguments);
    logDebug("missing text " + std::string(key));
    // The key is shown in place of the text, so a gap in the table is visible on the screen.
    return "Missing text " + std::string(key);
}

void Texts::bind(TextField& field, std::string_view key, std::vector<std::string> arguments) {
    field.setText(lookUp(key, arguments));
    // Drops the field's former binding, so a language switch cannot bring back an old key, and
    // also bindings whose field is gone, so the list does not pile up.
    std::erase_if(bindings_,
                  [&](const Binding& binding) { return !binding.field || binding.field == &field; });
    bindings_.push_back({&field, std::string(key), std::move(arguments)});
}

} // namespace zoltary
