/*
 * Reads a library's bytes from front to back into symbols, and hands them to the SymbolRegistry.
 * The library itself keeps just the names, so createRoot has to ask the registry for each picture.
 */
#include "platform/symbols/AssetLibrary.h"

#include "platform/events/Errors.h"
#include "platform/symbols/SymbolRegistry.h"

namespace zoltary {
namespace {

using Symbol = AssetLibrary::Symbol;

class LibraryReader {
public:
    explicit LibraryReader(std::span<const uint8_t> file) : rest_(file) {}

    std::vector<Symbol> symbols() {
        check(text(4) == "ZAL1");
        std::vector<Symbol> all;
        for (size_t count = number(4); count > 0; --count)
            all.push_back(symbol());
        return all;
    }

private:
    static void check(bool sound) {
        if (!sound)
            throw Error("The asset library is damaged");
    }

    Symbol symbol() {
        // Braces evaluate from left to right, which the file's order needs: the name's length, the
        // name, then the kind.
        Symbol symbol{text(number(2)), static_cast<Symbol::Kind>(number(1))};
        // A count that is too high ends in the Error of take, as each part uses up at least four
        // bytes.
        for (size_t count = number(4); count > 0; --count) {
            const auto part = take(number(4));
            symbol.parts.emplace_back(part.begin(), part.end());
        }
        check(symbol.kind >= Symbol::Kind::Vector && symbol.kind <= Symbol::Kind::Font);
        // registerFont reads three parts of a font; the other kinds need at least their first.
        check(symbol.parts.size() >= (symbol.kind == Symbol::Kind::Font ? 3 : 1));
        return symbol;
    }

    // Cuts the next bytes off the front of the rest. All reading passes through here, so the check
    // keeps it inside the file.
    std::span<const uint8_t> take(size_t count) {
        check(count <= rest_.size());
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    // The highest byte comes first: 01 02 gives 1 * 256 + 2 = 258.
    size_t number(size_t bytes) {
        size_t value = 0;
        for (const uint8_t byte : take(bytes))
            value = value << 8 | byte;
        return value;
    }

    std::string text(size_t length) {
        const auto bytes = take(length);
        return {bytes.begin(), bytes.end()};
    }

    std::span<const uint8_t> rest_;
};

} // namespace

std::shared_ptr<AssetLibrary> AssetLibrary::load(std::span<const uint8_t> file) {
    auto library = std::make_shared<AssetLibrary>();
    // The whole file is read before the first symbol is added, so an Error leaves the registry as
    // it was.
    for (Symbol& symbol : LibraryReader(file).symbols()) {
        library->symbolNames_.push_back(symbol.name);
        if (symbol.kind == Symbol::Kind::Vector || symbol.kind == Symbol::Kind::Bitmap)
            library->pictureNames_.push_back(symbol.name);
        SymbolRegistry::instance().add(std::move(symbol));
    }
    return library;
}

std::shared_ptr<Sprite> AssetLibrary::createRoot() const {
    auto root = make<Sprite>();
    for (const std::string& name : pictureNames_)
        root->addChild(SymbolRegistry::instance().create(name));
    return root;
}

} // namespace zoltary
