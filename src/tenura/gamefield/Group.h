#pragma once

#include "platform/events/Link.h"

#include <cstdint>
#include <vector>

namespace zoltary {

class Field;
class PlayerData;

/// The fields of one colour. Wholly owned by one player it is a tenura, and takes buildings.
class Group : public Object {
public:
    Group(uint32_t color, uint32_t color2, uint32_t color3) : color(color), color2(color2), color3(color3) {}

    void add(Field& field);

    /// Whether all fields have the same owner, nobody included; marks the fields with the answer.
    /// The transport group is never a tenura.
    bool checkTenura();

    /// Buildings go up and come down evenly: these are the fields next in turn.
    std::vector<Field*> getCanBeUpgradedFields() const;
    std::vector<Field*> getCanBeSellFields() const;

    /// False for a tenura with a building on any of its fields.
    bool isCanBeMortgage() const;
    bool isCanBeExchanged() const { return isCanBeMortgage(); }

    /// Leaves the fields' own marks as they are.
    void clear();

    /// Three shades, from dark to light.
    const uint32_t color, color2, color3;
    Link<PlayerData> tenuraOwner;
    std::vector<Field*> fields;
    /// The indexes of `fields`.
    std::vector<int32_t> groupData;

private:
    std::vector<Field*> unmortgagedAt(int32_t level) const;
    int32_t highestLevel() const;

    bool isTenura_ = false;
};

} // namespace zoltary
