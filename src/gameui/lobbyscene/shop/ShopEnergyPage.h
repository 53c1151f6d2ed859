#pragma once

#include "gameui/lobbyscene/shop/ShopPage.h"

namespace zoltary {

class Label;
class SpriteButton;

/// One pack of energy.
class ShopEnergyPageSection : public UIComponent {
public:
    /// `type` is the pack's index in the tables of BuyConstants.
    ShopEnergyPageSection(int32_t type, double pageWidth);

    std::shared_ptr<SpriteButton> buyButton;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void addBolts();
    void addPrice();
    void showAmount();

    int32_t type_;
    std::shared_ptr<Label> amount_;
};

/// The energy tab of the lobby's shop.
class ShopEnergyPage : public ShopPage {
public:
    explicit ShopEnergyPage(double windowWidth) : windowWidth_(windowWidth) {}

protected:
    void createChildren() override;

private:
    double windowWidth_;
};

} // namespace zoltary
