#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class SpriteButton;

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

private:
    std::shared_ptr<SpriteButton> addAnswerButton(const std::string& symbol, std::string_view labelKey);
    void answer(Action action);
    void forgetActions(const Event& removal);

    std::shared_ptr<Label> message_;
    Action callBack_;
    Action cancelCallback_;
};

} // namespace zoltary
