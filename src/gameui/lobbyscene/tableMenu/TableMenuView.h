#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class TableMenuButton;
class UserDataManager;

/// The stake tabs. Sends Event::CHANGE when another one is selected.
class TableMenuView : public UIComponent {
public:
    /// The VIP tab was pressed by a player who is no VIP.
    static constexpr std::string_view CANCEL = "cancel";

    explicit TableMenuView(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// An index into STAKES.
    int32_t pageIndex = 0;

protected:
    void createChildren() override;

private:
    void select(int32_t page);

    Link<UserDataManager> userDataManager_;
    std::vector<std::shared_ptr<TableMenuButton>> tabs_;
};

} // namespace zoltary
