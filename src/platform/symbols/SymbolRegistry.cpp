/*
 * Files symbols by name in two maps: pictures become SymbolArt that their instances share, while
 * sounds and fonts stay as the raw parts from the library. Lookups go through art or find, which
 * throw when nothing fits, so the public methods need no checks of their own.
 */
#include "platform/symbols/SymbolRegistry.h"

#include "platform/events/Errors.h"
#include "platform/symbols/SymbolArt.h"
#include "platform/text/layout/Typefaces.h"

namespace zoltary {

using Kind = AssetLibrary::Symbol::Kind;

SymbolRegistry& SymbolRegistry::instance() {
    // Made at the first call and never destroyed, so it can still be used while other static
    // objects are torn down.
    static SymbolRegistry& registry = *new SymbolRegistry;
    return registry;
}

void SymbolRegistry::add(AssetLibrary::Symbol symbol) {
    // Copied first, because the symbol is moved from below. Clips made earlier hold their own
    // pointer to the art and keep the old picture when a name is replaced.
    const std::string name = symbol.name;
    if (symbol.kind == Kind::Vector || symbol.kind == Kind::Bitmap)
        pictures_[name] = std::make_shared<SymbolArt>(std::move(symbol.parts), symbol.kind == Kind::Bitmap);
    else
        others_[name] = std::move(symbol);
}

void SymbolRegistry::addVector(const std::string& name, const std::vector<std::string>& frames) {
    AssetLibrary::Symbol symbol{name, Kind::Vector};
    for (const std::string& frame : frames)
        symbol.parts.emplace_back(frame.begin(), frame.end());
    add(std::move(symbol));
}

bool SymbolRegistry::contains(std::string_view name) const {
    return pictures_.contains(name) || others_.contains(name);
}

const std::shared_ptr<const SymbolArt>& SymbolRegistry::art(std::string_view name) const {
    const auto found = pictures_.find(name);
    if (found == pictures_.end())
        throw Error("No picture symbol is named " + std::string(name));
    return found->second;
}

// A symbol of another kind counts as missing, so asking for a font by a sound's name throws too.
const AssetLibrary::Symbol& SymbolRegistry::find(std::string_view name, Kind kind) const {
    const auto found = others_.find(name);
    if (found == others_.end() || found->second.kind != kind)
        throw Error((kind == Kind::Font ? "No font symbol is named " : "No sound symbol is named ") +
                    std::string(name));
    return found->second;
}

std::shared_ptr<SymbolClip> SymbolRegistry::create(std::string_view name) const {
    return make<SymbolClip>(std::string(name), art(name));
}

std::shared_ptr<BitmapData> SymbolRegistry::bitmap(std::string_view name) const {
    return art(name)->toBitmap();
}

// The bytes belong to the registry. Adding a sound of the same name again makes the reference
// invalid.
const std::vector<uint8_t>& SymbolRegistry::sound(std::string_view name) const {
    return find(name, Kind::Sound).parts.at(0);
}

// The parts are the font's name, its installed family and its weight, in that order. Any weight
// other than exactly "bold" registers as not bold.
void SymbolRegistry::registerFont(std::string_view name) const {
    const auto& parts = find(name, Kind::Font).parts;
    const auto text = [&](size_t part) { return std::string(parts.at(part).begin(), parts.at(part).end()); };
    registerTypeface(text(0), text(1), text(2) == "bold");
}

void SymbolRegistry::registerFonts() const {
    for (const auto& [name, symbol] : others_) {
        if (symbol.kind == Kind::Font)
            registerFont(name);
    }
}

} // namespace zoltary
