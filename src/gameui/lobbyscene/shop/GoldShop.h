#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"
#include "ui/text/Caption.h"

namespace zoltary {

class UserDataManager;

/// Shows what is turned into what: two icons with arrows between them, over a caption.
class ArrowsShopElement : public UIComponent {
public:
    ArrowsShopElement(std::string icon1Path, std::string icon2Path, Caption hintText)
        : icon1Path_(std::move(icon1Path)), icon2Path_(std::move(icon2Path)), hintText_(std::move(hintText)) {
    }

protected:
    void createChildren() override;

private:
    std::string icon1Path_;
    std::string icon2Path_;
    Caption hintText_;
};

/// The lobby's window for buying gold and for turning it into game money.
class GoldShop : public UIComponent {
public:
    explicit GoldShop(Link<UserDataManager> userDataManager) : userDataManager_(std::move(userDataManager)) {}

protected:
    void createChildren() override;

private:
    void addColumn(double x, const std::shared_ptr<UIComponent>& offers,
                   const std::shared_ptr<UIComponent>& hint);

    Link<UserDataManager> userDataManager_;
};

} // namespace zoltary
