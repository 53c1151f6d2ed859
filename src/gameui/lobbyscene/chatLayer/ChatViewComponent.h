#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class BgSpriteButton;
class ChatInput;
class ChatLogEvent;
class ChatModel;
class ColorPicker;
class LinkEvent;
class ScrollContainer;
class SmilesViewControll;
class SpriteButton;
class SymbolClip;
class TLFContainer;
class UserDataManager;

/// The lobby's chat: the last lines of the lobby group, and under them the row to write one.
class ChatViewComponent : public UIComponent {
public:
    ChatViewComponent(Link<ChatModel> chatModel, Link<UserDataManager> userDataManager, double width,
                      double height);

    /// Empties the log and fills it from the model.
    void showBackLog();
    /// Moves the log area to a new height; 0 stands for the usual one.
    void resize(double newSize = 0);

    const Link<ChatModel> chatModel;
    std::shared_ptr<ChatInput> textInput;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void addLog();
    void addInputRow();
    void setLogHeight(double height);
    void onNewLine(const ChatLogEvent& event);
    void onNamePress(const LinkEvent& event);
    void toggleSmiles();

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<SymbolClip> background_;
    std::shared_ptr<TLFContainer> log_;
    std::shared_ptr<ScrollContainer> scrollContainer_;
    std::shared_ptr<SymbolClip> inputBackground_;
    std::shared_ptr<ColorPicker> colorPicker_;
    std::shared_ptr<BgSpriteButton> smilesButton_;
    std::shared_ptr<SpriteButton> sendButton_;
    /// A child only while it is open.
    std::shared_ptr<SmilesViewControll> smilesPicker_;
};

} // namespace zoltary
