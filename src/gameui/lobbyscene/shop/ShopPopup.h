#pragma once

#include "gameui/lobbyscene/shop/ShopPage.h"
#include "ui/text/Caption.h"

namespace zoltary {

class ShopBonusView;
class StatusPanel;
class UserDataManager;

/// One status, for the game that is being played.
class ShopPopupBonusSection : public UIComponent {
public:
    /// `type` names the emblem.
    ShopPopupBonusSection(Caption name, std::string type, int32_t price, Caption info)
        : name_(std::move(name)), type_(std::move(type)), price_(price), info_(std::move(info)) {}

    std::shared_ptr<ShopBonusView> bonusView;

protected:
    void createChildren() override;

private:
    Caption name_;
    std::string type_;
    int32_t price_;
    Caption info_;
};

/// The shop at the game table: gold, and the two statuses that count in a game. Presses on its ground reach
/// the table.
class ShopPopup : public ShopPage {
public:
    explicit ShopPopup(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// A status that is active cannot be bought again.
    void show(bool isBonusActive, bool isMafiaActive);
    void close() override;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void addGoldColumn();
    void addStatuses();
    void showAccount();

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<StatusPanel> balance_;
    std::shared_ptr<ShopPopupBonusSection> mafiaSection_;
    std::shared_ptr<ShopPopupBonusSection> bonusSection_;
};

} // namespace zoltary
