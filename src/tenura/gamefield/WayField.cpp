/*
 * Keeps the levels of transport fields in step with their owners and mortgages. The base class
 * stores the change first, because the recount reads it back from the fields.
 */
#include "tenura/gamefield/WayField.h"

#include "tenura/gamefield/Group.h"

#include <algorithm>

namespace zoltary {

void WayField::setOwner(PlayerData* owner) {
    Field::setOwner(owner);
    recountLevels();
}

void WayField::setMortgage(bool mortgage) {
    Field::setMortgage(mortgage);
    recountLevels();
}

void WayField::recountLevels() {
    if (!group)
        return;
    // The whole group is recounted, since one sale changes the levels of both the old and the new
    // owner's fields.
    for (Field* field : group->fields) {
        const auto working = std::ranges::count_if(group->fields, [&](const Field* other) {
            return other->owner() == field->owner() && !other->mortgage();
        });
        // An owner of three fields with one mortgaged gets level 2 on all three.
        field->setLevel(field->owner() ? std::max<int32_t>(working, 1) : 0);
    }
}

} // namespace zoltary
