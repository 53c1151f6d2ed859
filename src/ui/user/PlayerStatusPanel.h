#pragma once

#include "ui/components/UIComponent.h"

#include <array>

namespace zoltary {

class Label;
class UserData;

/// A user's bonus, mafia and VIP icons. Pointing at an active one tells when it runs out.
class PlayerStatusPanel : public UIComponent {
public:
    /// An inactive status has no icon with `isHideIcons`, and a grey one without.
    explicit PlayerStatusPanel(std::shared_ptr<UserData> userData = nullptr, bool isHideIcons = true)
        : userData_(std::move(userData)), isHideIcons_(isHideIcons) {}

    void show(std::shared_ptr<UserData> userData);

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void refresh();
    void showHint(double expiry);
    void moveHint();

    std::shared_ptr<UserData> userData_;
    bool isHideIcons_;
    std::array<std::shared_ptr<UIComponent>, 3> icons_;
    /// Made when it is first needed.
    std::shared_ptr<Label> hint_;
};

} // namespace zoltary
