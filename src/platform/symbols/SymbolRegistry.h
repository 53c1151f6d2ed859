#pragma once

#include "platform/symbols/AssetLibrary.h"
#include "platform/symbols/SymbolClip.h"

namespace zoltary {

class BitmapData;

/// The named symbols of all loaded asset libraries. Asking for one that is not there throws an Error.
class SymbolRegistry {
public:
    static SymbolRegistry& instance();

    /// Replaces a symbol of the same name.
    void add(AssetLibrary::Symbol symbol);
    /// A vector symbol, from the SVG text of each frame.
    void addVector(const std::string& name, const std::vector<std::string>& frames);
    bool contains(std::string_view name) const;

    /// A new instance of a vector or bitmap symbol.
    std::shared_ptr<SymbolClip> create(std::string_view name) const;
    /// A copy of a bitmap symbol's picture, or the first frame of a vector symbol drawn at density 2.
    std::shared_ptr<BitmapData> bitmap(std::string_view name) const;
    /// A WAV file.
    const std::vector<uint8_t>& sound(std::string_view name) const;
    /// Lets text formats use the font of this symbol. Until then its name falls back to the default family.
    void registerFont(std::string_view name) const;
    void registerFonts() const;

private:
    SymbolRegistry() = default;
    const AssetLibrary::Symbol& find(std::string_view name, AssetLibrary::Symbol::Kind kind) const;
    const std::shared_ptr<const SymbolArt>& art(std::string_view name) const;

    std::map<std::string, std::shared_ptr<const SymbolArt>, std::less<>> pictures_;
    std::map<std::string, AssetLibrary::Symbol, std::less<>> others_;
};

} // namespace zoltary
