#pragma once

#include "core/ioc/ClassFwd.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/Group.h"

namespace zoltary {

/// The board: its fields and their groups. It is empty until fillGameField() has run.
class GameField : public Object {
public:
    static void describeClass(ClassBuilder<GameField>& type);

    void initialize();

    /// Stores the field at its index.
    Field& setFieldData(std::shared_ptr<Field> field);
    /// Absent outside the board.
    Field* getFieldData(int32_t index) const;
    /// Only a field that can be owned: a city or a transport field.
    Field* getProperty(int32_t index) const;

    /// Gives the type to each of the fields, which must have been set.
    void addGroup(const std::vector<int32_t>& indexes, int32_t type, uint32_t color, uint32_t color2,
                  uint32_t color3);
    Group* getGroupData(int32_t index) const;
    int32_t groupsSize() const { return static_cast<int32_t>(groups_.size()); }

    /// Clears every field and every group for the next game.
    void clear();

    int32_t size = 0;

private:
    std::vector<std::shared_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Group>> groups_;
};

} // namespace zoltary
