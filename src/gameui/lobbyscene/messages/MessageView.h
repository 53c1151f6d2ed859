/*
 * Declares the panel for one opened message, which handles replies itself and leaves closing and
 * deleting to its owner.
 */
#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class PlayerAvatarView;
class ScrollContainer;
class SpriteButton;
class TextInput;
struct MessageModel;

/// One opened message, with the entry for a reply. Its owner handles the close and delete buttons.
class MessageView : public UIComponent {
public:
    void show(std::shared_ptr<MessageModel> shown, int32_t group);

    // Null until the first show(). It shares the record with the caller, so the owner can tell
    // which message its buttons concern.
    std::shared_ptr<MessageModel> message;
    std::shared_ptr<SpriteButton> closeButton;
    std::shared_ptr<SpriteButton> replyButton;
    std::shared_ptr<SpriteButton> deleteButton;
    std::shared_ptr<SpriteButton> sendButton;

protected:
    void createChildren() override;
    void initialize() override;
    // Places the upper buttons and sets the height, both of which depend on what is visible.
    void layoutChildren() override;

private:
    void createTextArea();
    void createReplyInput();
    void setReplyOpen(bool isOpen);
    void beginReply();
    void sendReply();

    std::shared_ptr<PlayerAvatarView> picture_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Label> date_;
    std::shared_ptr<ScrollContainer> textArea_;
    std::shared_ptr<Label> text_;
    std::shared_ptr<TextInput> replyInput_;
};

} // namespace zoltary
