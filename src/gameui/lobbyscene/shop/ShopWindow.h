#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class Bitmap;
class ShopButton;
class ShopPage;
class ShopPresentsPage;
class UserDataManager;

/// The lobby's shop: statuses, presents and energy for gold. It opens on the tab on which it was closed.
class ShopWindow : public UIComponent {
public:
    explicit ShopWindow(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// Asks for the user's friends while none are known, so that a present has someone to go to.
    void show();

protected:
    void createChildren() override;

private:
    struct Tab {
        std::shared_ptr<ShopButton> button;
        std::shared_ptr<ShopPage> page;
    };

    void addTab(const std::string& icon, std::string_view labelKey, std::shared_ptr<ShopPage> page);
    void select(size_t index);
    void closePages();
    void close();

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<Bitmap> background_;
    std::shared_ptr<ShopPresentsPage> presentsPage_;
    std::vector<Tab> tabs_;
};

} // namespace zoltary
