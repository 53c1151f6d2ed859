#pragma once

#include "ui/components/NodeRef.h"
#include "ui/text/TextInput.h"

#include <functional>

namespace zoltary {

/// The line that a player types into a chat, with its hint in the language in use. Enter sends it, wherever
/// the focus is, as long as it is on the screen and the player is not typing somewhere else.
class ChatInput : public TextInput {
public:
    /// Gets a line that is not empty.
    using Sender = std::function<void(const std::string&)>;

    explicit ChatInput(Sender sender) : TextInput(26), sender_(std::move(sender)) {}

    /// Hands the line to the sender and empties the entry. Does nothing while it is empty.
    void send();

    /// In place of the selection while the player is typing here, else at the end. Takes the focus, and
    /// leaves the caret after the code.
    void insertSmile(const std::string& code);

    /// Inserts what is chosen in a SmilesViewControll, and takes that picker off its parent then or when the
    /// pointer leaves it. A press on the button or the picker does not end the typing. Opening the picker is
    /// up to the caller.
    void useSmiles(NodeRef button, NodeRef picker);

protected:
    void construct() override;

private:
    bool isOnScreen() const;
    void readHint();
    void onKeyDown(const KeyEvent& event);
    void afterPress();

    Sender sender_;
    /// Unlike the focus, which every press clears before anybody hears of it, this holds until a press is
    /// over.
    bool isTyping_ = false;
    bool pressKeepsFocus_ = false;
};

} // namespace zoltary
