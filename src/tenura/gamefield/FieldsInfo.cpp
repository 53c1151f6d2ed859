/*
 * Maps the board positions of the special fields to text keys and returns the localized text for a
 * position.
 */
#include "tenura/gamefield/FieldsInfo.h"

#include "tenura/config/Texts.h"

namespace zoltary {

namespace {

constexpr std::pair<int32_t, std::string_view> INFO_KEYS[] = {
    {0, "fieldInfoStart"},   {2, "fieldInfoPayAndGo"}, {4, "fieldInfoCompass"}, {8, "fieldInfoSurpriz"},
    {10, "fieldInfoRecket"}, {12, "fieldInfoRisk"},    {17, "fieldInfoKofee"},  {20, "fieldInfoMoneyTree"},
    {23, "fieldInfoBonus"},  {27, "fieldInfoSurpriz"}, {30, "fieldInfoPrison"}, {32, "fieldInfoMafia"},
    {36, "fieldInfoAsk"},    {38, "fieldInfoTax"},
};

} // namespace

FieldsInfo& FieldsInfo::isntance() {
    // Allocated once on first use and never deleted, so the reference stays valid even while other
    // statics are destroyed at exit.
    static FieldsInfo& info = *new FieldsInfo;
    return info;
}

std::string FieldsInfo::getInfo(int32_t index) const {
    for (const auto& [field, key] : INFO_KEYS) {
        if (field == index)
            return localized(key);
    }
    // Position 1 has no entry and gives an empty string.
    return {};
}

} // namespace zoltary
