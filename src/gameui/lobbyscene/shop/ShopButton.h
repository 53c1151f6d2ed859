#pragma once

#include "ui/components/UIComponent.h"
#include "ui/text/Caption.h"

namespace zoltary {

class Bitmap;
class Label;

/// A tab of the lobby's shop.
class ShopButton : public UIComponent {
public:
    ShopButton(std::string icon, Caption label) : iconName_(std::move(icon)), caption_(std::move(label)) {}

    /// False for the tab that is shown: the page's own picture is its ground then.
    bool active() const;
    void setActive(bool active);

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::string iconName_;
    Caption caption_;
    std::shared_ptr<Bitmap> background_;
    std::shared_ptr<Bitmap> icon_;
    std::shared_ptr<Label> label_;
};

} // namespace zoltary
