#pragma once

#include "platform/symbols/SymbolClip.h"

namespace zoltary {

/// The emoticon codes and their pictures.
class SmilesMap {
public:
    static const SmilesMap& instance();

    int smilesLiength() const;
    bool contains(std::string_view code) const;
    /// The longest code that the text begins with; empty when there is none.
    std::string_view codeAtStartOf(std::string_view text) const;

    // Each throws for a code or an index that the table lacks.
    std::shared_ptr<SymbolClip> getSmile(std::string_view code) const;
    std::shared_ptr<SymbolClip> getSmileByIndex(int index) const;
    std::string getIdendByIndex(int index) const;

private:
    SmilesMap() = default;
};

} // namespace zoltary
