#pragma once

#include "tenura/gamefield/Field.h"

namespace zoltary {

/// A transport field. It takes no buildings: its level is the number of unmortgaged transport fields that its
/// owner holds, at least 1.
class WayField : public Field {
public:
    using Field::Field;

    bool isWay() const override { return true; }
    void setOwner(PlayerData* owner) override;
    void setMortgage(bool mortgage) override;
    int32_t getSellPrice() const override { return getBuyPrice() / 2; }

private:
    void recountLevels();
};

} // namespace zoltary
