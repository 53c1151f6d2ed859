#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Bitmap;
class Label;

/// The line at the foot of the login screen while a login is under way. It moves one step a frame.
class AwaitAutorisation : public UIComponent {
public:
    using UIComponent::UIComponent;

    void update(const WorldStep& worldStep = {}) override;

protected:
    void createChildren() override;

private:
    void showStep();

    std::shared_ptr<Bitmap> icon_;
    std::shared_ptr<Label> text_;
    int step_ = 0;
};

} // namespace zoltary
