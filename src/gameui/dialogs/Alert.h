#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class BgSpriteButton;
class SpriteButton;
class TextField;

/// The one modal yes-or-no dialog. A question that is replaced, or taken off its container, runs neither of
/// its actions.
class Alert : public UIComponent {
public:
    /// May be empty.
    using Action = std::function<void()>;

    static Alert& instance();

    /// `text` is shown as it stands. `cancelCallback` also runs when the dialog is closed.
    static Alert& show(UIComponent& instanceToAdd, const std::string& text, Action callBack,
                       Action cancelCallback = {});

    /// Answers whatever question is shown with no.
    void close() { answer(cancelCallback_); }

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void setMessage(const std::string& text);
    void relabel();
    void answer(Action action);
    void forgetActions(const Event& removal);

    std::shared_ptr<TextField> message_;
    std::shared_ptr<SpriteButton> okButton_;
    std::shared_ptr<SpriteButton> cancelButton_;
    std::shared_ptr<BgSpriteButton> closeButton_;
    Action callBack_;
    Action cancelCallback_;
};

} // namespace zoltary
