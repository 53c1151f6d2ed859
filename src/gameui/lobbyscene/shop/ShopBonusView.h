#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// A status on sale: its emblem, the ribbon of its period and its price.
class ShopBonusView : public UIComponent {
public:
    /// `rang` is a period of BuyConstants; `iconPath` is "vip", "bonus" or "mafia".
    ShopBonusView(int32_t rang, std::string iconPath, int32_t price)
        : rang(rang), iconPath(std::move(iconPath)), price(price) {}

    const int32_t rang;
    const std::string iconPath;
    const int32_t price;

protected:
    void createChildren() override;

private:
    void addRibbon();
};

} // namespace zoltary
