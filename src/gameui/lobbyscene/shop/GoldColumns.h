#pragma once

#include "platform/events/Link.h"
#include "ui/controls/Button.h"

namespace zoltary {

class UserDataManager;

/// A button of two halves: what is paid, and what it buys.
class ShopPopupButton : public Button {
public:
    ShopPopupButton(double realPrice, int32_t goldValue, std::string icon1Path, std::string icon2Path);

protected:
    void createChildren() override;

private:
    void addHalf(const std::string& amount, const std::string& iconPath, double left);

    double realPrice_;
    int32_t goldValue_;
    std::string icon1Path_;
    std::string icon2Path_;
};

/// A column of offers, as large as its buttons.
class OfferColumn : public UIComponent {
protected:
    void addOffer(const std::shared_ptr<ShopPopupButton>& button, std::function<void()> accept);
};

/// Gold for real money. The store asks for the confirmation, and the server credits the gold.
class BuyGoldLayer : public OfferColumn {
protected:
    void createChildren() override;
};

/// Game money for gold. It asks on the component that holds it.
class ExchangeGoldLayer : public OfferColumn {
public:
    explicit ExchangeGoldLayer(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

protected:
    void createChildren() override;

private:
    void offerExchange(int32_t gold);

    Link<UserDataManager> userDataManager_;
};

} // namespace zoltary
