#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class Button;
class ChatInput;
class ChatLogEvent;
class ChatModel;
class ChatTabs;
class DataBusEvent;
class GameData;
class ScrollContainer;
class SmilesViewControll;
class SpriteButton;
class TLFContainer;
class UserDataManager;

/// The panel inside the ring of fields: the game's log or its chat, and the entry for a chat line. The upper
/// part is left to the dice and the hints, and the background to GpuController.
class GameChatView : public UIComponent {
public:
    GameChatView(GameData& gameData, UserDataManager& userDataManager);

    std::shared_ptr<ChatTabs> tabs;
    std::shared_ptr<ScrollContainer> scrollContainer;
    std::shared_ptr<ChatInput> textInput;
    std::shared_ptr<SpriteButton> sendButton;
    std::shared_ptr<SpriteButton> smilesButton;

    // For the game screen to wire. Hidden on the stage, where the menu in the margin stands in for them.
    std::shared_ptr<Button> exitButton;
    std::shared_ptr<Button> shopButton;
    std::shared_ptr<Button> setupButton;
    std::shared_ptr<Button> helpButton;
    std::shared_ptr<Button> gameInfoButton;

protected:
    void createChildren() override;
    void initialize() override;
    void onAdded() override;

private:
    void addPages();
    void addEntry();
    void addMenu();

    void loadPage();
    void onLogLine(const DataBusEvent& line);
    void onChatLine(const ChatLogEvent& event);
    void onLogCleared();
    void openSmiles();
    void send(const std::string& text);

    Link<GameData> gameData_;
    Link<UserDataManager> userDataManager_;
    Link<ChatModel> chatModel_;
    std::shared_ptr<TLFContainer> textView_;
    std::shared_ptr<SmilesViewControll> smilesViewControll_;
    std::shared_ptr<Sprite> menu_;
};

} // namespace zoltary
