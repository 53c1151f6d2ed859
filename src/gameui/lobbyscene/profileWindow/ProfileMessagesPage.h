#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class MessagesViewWindow;

class ProfileMessagesPage : public UIComponent {
public:
    /// Asks for the head of the inbox the first time, and draws the list again afterwards.
    void show();

    bool isFirstShow = true;

protected:
    void createChildren() override;

private:
    std::shared_ptr<MessagesViewWindow> messages_;
};

} // namespace zoltary
