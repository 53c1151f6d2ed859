/*
 * Holds the board as a vector of slots indexed by board position, with groups laid over them. The
 * order of setup matters: initialize() makes the slots from `size`, setFieldData() fills them, and
 * addGroup() then links fields that are already stored.
 */
#include "tenura/gamefield/GameField.h"

#include "core/ioc/Context.h"

namespace zoltary {

void GameField::describeClass(ClassBuilder<GameField>& type) {
    type.named("gamefield.GameField")
        .property("size", &GameField::size)
        .operation("initialize", &GameField::initialize);
}

void GameField::initialize() {
    fields_.resize(size);
}

Field& GameField::setFieldData(std::shared_ptr<Field> field) {
    // at() throws for an index outside the slots, so initialize() must have run with a large
    // enough size.
    auto& slot = fields_.at(field->index);
    slot = std::move(field);
    return *slot;
}

Field* GameField::getFieldData(int32_t index) const {
    return index >= 0 && index < std::ssize(fields_) ? fields_[index].get() : nullptr;
}

Field* GameField::getProperty(int32_t index) const {
    Field* field = getFieldData(index);
    return field && field->priceData ? field : nullptr;
}

void GameField::addGroup(const std::vector<int32_t>& indexes, int32_t type, uint32_t color, uint32_t color2,
                         uint32_t color3) {
    // Each group has its own heap allocation, so the pointer that its fields keep stays valid when
    // groups_ grows.
    Group& group = *groups_.emplace_back(std::make_unique<Group>(color, color2, color3));
    for (const int32_t index : indexes) {
        Field& field = *Link<Field>(getFieldData(index));
        field.type = type;
        group.add(field);
    }
}

Group* GameField::getGroupData(int32_t index) const {
    return index >= 0 && index < groupsSize() ? groups_[index].get() : nullptr;
}

void GameField::clear() {
    for (const auto& field : fields_) {
        // A slot that was never filled is null.
        if (field)
            field->clear();
    }
    for (const auto& group : groups_)
        group->clear();
}

} // namespace zoltary
