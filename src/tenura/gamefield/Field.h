#pragma once

#include "core/datavalue/ObjectProxy.h"
#include "platform/events/Link.h"
#include "tenura/gamefield/FieldPrice.h"
#include "tenura/gamefield/FieldsTypes.h"

#include <optional>

namespace zoltary {

class Group;
class PlayerData;

/// One field of the board. Each setter announces its member ("owner", "level", "mortgage", "isTenura") at
/// once, also when the value stays the same. Fields and groups live as long as the board, so plain pointers
/// to them last.
class Field : public ObjectProxy {
public:
    static constexpr int32_t maxLevel = 5;

    explicit Field(int32_t index, int32_t type = -1, PlayerData* owner = nullptr);

    /// In the language in use.
    std::string name() const;
    /// Whether this is a WayField.
    virtual bool isWay() const { return false; }

    PlayerData* owner() const { return owner_; }
    /// Game rules change owners through PlayerData, which keeps its lists and the tenuras in step.
    virtual void setOwner(PlayerData* owner);
    /// 0 without an owner.
    uint32_t ownerColor() const;

    /// The buildings of a city, or the rent step of a transport field; always within 0 to maxLevel.
    int32_t level() const { return level_; }
    void setLevel(int32_t level);

    bool mortgage() const { return mortgage_; }
    virtual void setMortgage(bool mortgage);

    bool isTenura() const { return isTenura_ && !isWay(); }
    void setTenura(bool isTenura);

    void setPriceData(FieldPrice prices) { priceData = std::move(prices); }

    // The prices throw on a field without priceData.
    int32_t getBuyPrice() const { return priceData.value().buyPrice; }
    /// Of the next building.
    int32_t getUpgradePrice() const { return buildingPrice(level_ + 1); }
    /// Of the top building.
    int32_t getSellUpgradePrice() const { return buildingPrice(level_); }
    /// What selling the top building returns, or the field itself when it has none.
    virtual int32_t getSellPrice() const;
    int32_t getStayingPrice() const;
    /// The field's share in its owner's capital.
    int32_t capitalPrice() const;

    void clear();

    const int32_t index;
    /// One of FieldsTypes.
    int32_t type;
    /// Absent on special fields.
    std::optional<FieldPrice> priceData;
    /// Absent on special fields other than the start.
    Link<Group> group;

private:
    int32_t buildingPrice(int32_t level) const;

    Link<PlayerData> owner_;
    int32_t level_ = 0;
    bool mortgage_ = false;
    bool isTenura_ = false;
};

} // namespace zoltary
