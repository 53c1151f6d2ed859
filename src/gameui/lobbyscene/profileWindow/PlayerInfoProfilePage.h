/*
 * Declares a page of two five-line columns that remembers its user, so that a language change can
 * write the texts again.
 */
#pragma once

#include "ui/components/UIComponent.h"

#include <array>

namespace zoltary {

class Label;
class UserData;

/// A user's games and ranks, in two columns.
class PlayerInfoProfilePage : public UIComponent {
public:
    using UIComponent::UIComponent;

    void show(std::shared_ptr<UserData> userData);

protected:
    void createChildren() override;

private:
    using Column = std::array<std::shared_ptr<Label>, 5>;

    Column createColumn(double x, double y);
    void fill();

    // Null until the first show.
    std::shared_ptr<UserData> userData_;
    Column games_;
    Column ranks_;
};

} // namespace zoltary
