/*
 * Looks emoticon codes up in one constant table and makes the matching pictures. Text is scanned
 * through codeAtStartOf(), whose result can go straight to getSmile(), while a picker walks the
 * same table by index.
 */
#include "ui/textengine/SmilesMap.h"

#include "platform/events/Errors.h"
#include "ui/components/Chores.h"

#include <algorithm>
#include <array>

namespace zoltary {
namespace {

struct Smile {
    std::string_view code;
    std::string_view symbol;
};

// The position in this table is the index that the methods by index take, so reordering it also
// reorders a picker.
constexpr std::array<Smile, 14> SMILES{{
    {":)", "smile_0"},
    {":(", "smile_1"},
    {":D", "smile_2"},
    {"<3", "smile_3"},
    {"D:", "smile_4"},
    {">:(", "smile_5"},
    {"B)", "smile_6"},
    {"D:<", "smile_7"},
    {"<:O", "smile_8"},
    {":0", "smile_9"},
    {":O", "smile_10"},
    {":'(", "smile_11"},
    {"z&y", "zoltary_icon"},
    {"fbk", "facebook_icon"},
}};

const Smile* findSmile(std::string_view code) {
    const auto found = std::ranges::find(SMILES, code, &Smile::code);
    return found == SMILES.end() ? nullptr : &*found;
}

} // namespace

const SmilesMap& SmilesMap::instance() {
    static const SmilesMap map;
    return map;
}

int SmilesMap::smilesLiength() const {
    return static_cast<int>(SMILES.size());
}

bool SmilesMap::contains(std::string_view code) const {
    return findSmile(code) != nullptr;
}

std::string_view SmilesMap::codeAtStartOf(std::string_view text) const {
    // Three characters are tried before two; otherwise "D:<" would be taken for "D:" with a "<"
    // left over. A shorter text is simply compared whole.
    for (const size_t length : {3, 2}) {
        if (const Smile* smile = findSmile(text.substr(0, length)))
            return smile->code;
    }
    return {};
}

std::shared_ptr<SymbolClip> SmilesMap::getSmile(std::string_view code) const {
    const Smile* smile = findSmile(code);
    if (!smile)
        throw Error("There is no smile " + std::string(code));
    return createSymbol(smile->symbol);
}

std::shared_ptr<SymbolClip> SmilesMap::getSmileByIndex(int index) const {
    // A negative index turns into a huge unsigned one, so at() throws for it as well.
    return createSymbol(SMILES.at(index).symbol);
}

std::string SmilesMap::getIdendByIndex(int index) const {
    return std::string(SMILES.at(index).code);
}

} // namespace zoltary
