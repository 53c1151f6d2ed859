#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class ScrollContainer;
class TextInput;
class UserData;

/// Writes offline messages to one user. It stays open after sending.
class SendMessageBox : public UIComponent {
public:
    void show(std::shared_ptr<UserData> addressee);

    std::shared_ptr<UserData> user;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void createBackground();
    void createTextArea();
    void showHint();
    void clearInput();
    void followText();
    void send();

    std::shared_ptr<Label> addressee_;
    std::shared_ptr<ScrollContainer> scroller_;
    std::shared_ptr<TextInput> input_;
};

} // namespace zoltary
