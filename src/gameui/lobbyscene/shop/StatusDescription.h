#pragma once

#include "ui/components/UIComponent.h"
#include "ui/text/Caption.h"

namespace zoltary {

/// The name of a status over what it does.
class StatusDescription : public UIComponent {
public:
    static constexpr double WIDTH = 270;
    /// That of the item beside it; a longer text gets a smaller font.
    static constexpr double HEIGHT = 128;

    StatusDescription(Caption name, Caption info) : name_(std::move(name)), info_(std::move(info)) {}

protected:
    void createChildren() override;

private:
    Caption name_;
    Caption info_;
};

} // namespace zoltary
