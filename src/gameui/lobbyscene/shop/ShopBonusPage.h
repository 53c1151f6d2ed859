#pragma once

#include "gameui/lobbyscene/shop/ShopPage.h"
#include "ui/text/Caption.h"

#include <span>

namespace zoltary {

class ShopBonusView;

/// One status, for a day, a week and a month.
class ShopBonusPageSection : public UIComponent {
public:
    /// `type` names the emblem; `prices` are by period.
    ShopBonusPageSection(Caption name, std::string type, Caption info, std::span<const int32_t> prices)
        : name_(std::move(name)), type_(std::move(type)), info_(std::move(info)), prices_(prices) {}

    std::shared_ptr<ShopBonusView> bonusBronze;
    std::shared_ptr<ShopBonusView> bonusSilver;
    std::shared_ptr<ShopBonusView> bonusGold;

protected:
    void createChildren() override;

private:
    std::shared_ptr<ShopBonusView> addItem(int32_t period);

    Caption name_;
    std::string type_;
    Caption info_;
    std::span<const int32_t> prices_;
};

/// The statuses tab of the lobby's shop.
class ShopBonusPage : public ShopPage {
protected:
    void createChildren() override;
};

} // namespace zoltary
