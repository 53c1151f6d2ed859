#pragma once

#include "ui/controls/Button.h"
#include "ui/text/Caption.h"

namespace zoltary {

class Bitmap;
class Label;

/// The tab of one top list.
class FooterButton : public Button {
public:
    explicit FooterButton(Caption label) : Button(Sound::Click), firstLabel_(std::move(label)) {}

    void updateText(Caption label);

    /// The tab of the list that is shown is not active: it takes no presses, and the page draws its ground.
    bool active() const { return mouseInteraction(); }
    void setActive(bool active);

protected:
    void createChildren() override;

private:
    Caption firstLabel_;
    std::shared_ptr<Bitmap> background_;
    std::shared_ptr<Label> label_;
};

} // namespace zoltary
