#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zoltary {

class Sprite;

/// The content of an .assets file.
class AssetLibrary {
public:
    struct Symbol {
        enum class Kind : uint8_t { Vector = 1, Bitmap, Sound, Font };

        std::string name;
        Kind kind;
        /// An SVG per frame; one PNG; one WAV; or the font's name, its installed family and its weight.
        std::vector<std::vector<uint8_t>> parts;
    };

    /// Reads the file and adds its symbols to the SymbolRegistry. A damaged file throws an Error and adds
    /// none.
    static std::shared_ptr<AssetLibrary> load(std::span<const uint8_t> file);

    const std::vector<std::string>& symbolNames() const { return symbolNames_; }
    /// The library as one picture: a new sprite with an instance of each picture symbol, in the file's order.
    std::shared_ptr<Sprite> createRoot() const;

private:
    std::vector<std::string> symbolNames_;
    std::vector<std::string> pictureNames_;
};

} // namespace zoltary
