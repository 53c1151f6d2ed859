/*
 * Works out from the current fields whether one owner holds them all and which of them are next to
 * be built on or sold. checkTenura() stores its answer and isCanBeMortgage() reads the stored one,
 * so the check has to be repeated after an owner changes.
 */
#include "tenura/gamefield/Group.h"

#include "tenura/gamefield/Field.h"

#include <algorithm>

namespace zoltary {

void Group::add(Field& field) {
    field.group = this;
    fields.push_back(&field);
    groupData.push_back(field.index);
}

bool Group::checkTenura() {
    if (fields.empty() || fields.front()->isWay())
        return false;
    isTenura_ = std::ranges::count(fields, fields.front()->owner(), &Field::owner) == std::ssize(fields);
    for (Field* field : fields)
        field->setTenura(isTenura_);
    return isTenura_;
}

std::vector<Field*> Group::getCanBeUpgradedFields() const {
    // One mortgaged field stops building on the whole group.
    if (std::ranges::any_of(fields, &Field::mortgage))
        return {};
    int32_t lowest = Field::maxLevel;
    for (const Field* field : fields)
        lowest = std::min(lowest, field->level());
    // Levels 1, 2, 1 give the first and third field; once all are at maxLevel nothing is left to
    // upgrade.
    return lowest < Field::maxLevel ? unmortgagedAt(lowest) : std::vector<Field*>();
}

std::vector<Field*> Group::getCanBeSellFields() const {
    return unmortgagedAt(highestLevel());
}

bool Group::isCanBeMortgage() const {
    return !isTenura_ || highestLevel() == 0;
}

void Group::clear() {
    tenuraOwner = nullptr;
    isTenura_ = false;
}

std::vector<Field*> Group::unmortgagedAt(int32_t level) const {
    std::vector<Field*> result;
    std::ranges::copy_if(fields, std::back_inserter(result),
                         [&](const Field* field) { return field->level() == level && !field->mortgage(); });
    return result;
}

int32_t Group::highestLevel() const {
    int32_t highest = 0;
    for (const Field* field : fields)
        highest = std::max(highest, field->level());
    return highest;
}

} // namespace zoltary
