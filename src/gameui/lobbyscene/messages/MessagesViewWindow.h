#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class MessageView;
class MessagesGroupsLayer;
class MessagesLayer;

/// The offline messages: the folders, a page of the selected one, and over it the message that is open.
class MessagesViewWindow : public UIComponent {
public:
    /// Draws the current page again.
    void show();

protected:
    void createChildren() override;
    void initialize() override;

private:
    void onCleared();
    void onFirstCounts();
    void openFolder();
    void openMessage();
    void deleteMessage();
    void closeMessage();

    std::shared_ptr<MessagesGroupsLayer> folders_;
    std::shared_ptr<MessagesLayer> list_;
    std::shared_ptr<MessageView> messageView_;
};

} // namespace zoltary
