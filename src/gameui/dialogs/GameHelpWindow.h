#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class ScrollContainer;
class TLFTextField;

/// The rules, in the language in use. The lobby and the game screen share the one window.
class GameHelpWindow : public UIComponent {
public:
    static const std::shared_ptr<GameHelpWindow>& instance();

protected:
    void createChildren() override;
    void initialize() override;

private:
    void loadRules();

    std::shared_ptr<ScrollContainer> scrollContainer_;
    std::shared_ptr<TLFTextField> rules_;
};

} // namespace zoltary
