/*
 * Shows either the game's log or its chat in one shared text view, and sends what the player
 * types. New lines are written at once if their page is open; otherwise they stay in their source
 * until loadPage fills the view from it, and chat lines are counted on the tab meanwhile. The
 * children are built before initialize, which connects them to the log, the chat model and each
 * other. A typed line goes out as a command and is not written to the view here.
 */
#include "gameui/gamefield/chat/GameChatView.h"

#include "core/ioc/Context.h"
#include "gameui/chat/ChatInput.h"
#include "gameui/chat/ChatLines.h"
#include "gameui/gamefield/chat/ChatTabs.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameData.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/core/events/ChatLogEvent.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/IconSpriteButton.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/textengine/SmilesViewControll.h"
#include "ui/textengine/TLFContainer.h"

namespace zoltary {
namespace {

constexpr Size PANEL{506, 497};
constexpr Rect PAGE{6.5, 197, 493, 250};
// Shares its left edge and width with the page. The page ends at 447, so 4 are left between the
// two.
constexpr Rect ENTRY_ROW{PAGE.x, 451, PAGE.width, 40};
constexpr double TEXT_WIDTH = 483;
constexpr int32_t MAX_LINES = 50;
constexpr double BOTTOM = 1;
constexpr double GAP = 5;
constexpr double BUTTON_SCALE = 2;
constexpr double SMILES_SCALE = 1.5;
constexpr int32_t LAST_SMILE_OF_ROW = 10;
constexpr Stroke RIM{1, 0xC9B88F};

} // namespace

GameChatView::GameChatView(GameData& gameData, UserDataManager& userDataManager)
    : gameData_(&gameData), userDataManager_(&userDataManager), chatModel_(bean<ChatModel>()) {}

void GameChatView::createChildren() {
    setMouseEnabled(false);
    setSize(PANEL.width, PANEL.height);
    addPages();
    addEntry();
    addMenu();
}

void GameChatView::addPages() {
    textView_ = make<TLFContainer>(MAX_LINES, SmilesMap::instance(), boldFormat(22, 0x000000));
    textView_->setWidth(TEXT_WIDTH);
    textView_->setMouseInteraction(false);

    scrollContainer = addComponent(ScrollContainer::withStandardBar(PAGE.width, PAGE.height));
    scrollContainer->setPosition(PAGE.x, PAGE.y);
    // The text is 483 wide in a page of 493, which leaves 10 beside it.
    scrollContainer->setContent(textView_);
    scrollContainer->setCacheAsBitmap(true);
    scrollContainer->scrollBar->setMouseInteraction(false);
    // The bar holds a share of the range, so the view stays at the bottom as lines come.
    scrollContainer->scrollBar->setPosition(BOTTOM);

    tabs = addComponent(make<ChatTabs>());
    // Placed after the scroll container has its position, because the tabs are measured from it.
    placeAbove(tabs, scrollContainer, 1, 0);
}

void GameChatView::addEntry() {
    sendButton = addComponent(
        make<SpriteButton>("send_message_button_bg", textKey("sendButtonLabel"), boldFormat(11, 0xFFFFFF)));
    smilesButton = addComponent(make<SpriteButton>("smiles_button_bg", ""));
    sendButton->setScale(BUTTON_SCALE);
    smilesButton->setScale(BUTTON_SCALE);
    const Rect buttons = placeRow({smilesButton, sendButton}, GAP, ENTRY_ROW, Anchor::RIGHT);

    // The white field takes what the buttons leave: if they start at 300, it is 288.5 wide.
    const Rect well{ENTRY_ROW.x, ENTRY_ROW.y, buttons.x - GAP - ENTRY_ROW.x, ENTRY_ROW.height};
    graphics().fillRoundRect(well, 8, 0xFFFFFF, RIM);
    textInput = addChild(make<ChatInput>([this](const std::string& text) { send(text); }));
    textInput->setSize(well.width - 2 * GAP, well.height - GAP);
    centreIn(textInput, well);

    // The smiles are only made and placed here. They are not added until openSmiles, and
    // onLogCleared takes them off again.
    smilesViewControll_ = make<SmilesViewControll>(LAST_SMILE_OF_ROW, SmilesMap::instance());
    smilesViewControll_->setScale(SMILES_SCALE);
    placeIn(smilesViewControll_, {PAGE.x, 0, PAGE.width, ENTRY_ROW.y}, Anchor::BOTTOM_LEFT);
}

void GameChatView::addMenu() {
    // The buttons sit in a sprite of their own, so that onAdded can hide them together with one
    // call.
    menu_ = addChild(make<Sprite>());
    const auto addIcon = [this](const char* icon) {
        return menu_->addChild(make<IconSpriteButton>("button_small_bg", icon, ""));
    };
    exitButton = menu_->addChild(make<SpriteButton>("button_small_bg", textKey("gameExit")));
    shopButton = menu_->addChild(make<SpriteButton>("button_small_bg", textKey("gameShop")));
    setupButton = addIcon("game_button_settings");
    helpButton = addIcon("game_button_help");
    gameInfoButton = addIcon("game_button_alert");
    placeRow({gameInfoButton, helpButton, setupButton, shopButton, exitButton}, GAP, inset(area(), GAP),
             Anchor::TOP_RIGHT);
}

void GameChatView::initialize() {
    GameActionsLog& log = GameActionsLog::instance();
    log.addEventListener(Event::CHANGE, {this, &GameChatView::onLogLine});
    log.addEventListener(GameActionsLog::CLEAR, {this, &GameChatView::onLogCleared});
    chatModel_->addEventListener(Event::CHANGE, {this, &GameChatView::onChatLine});
    tabs->addEventListener(Event::CHANGE, {this, &GameChatView::loadPage});
    // The button calls the same input that the lambda in addEntry serves, so the text reaches send
    // by way of ChatInput.
    onPress(sendButton, {textInput.get(), &ChatInput::send});
    onPress(smilesButton, {this, &GameChatView::openSmiles});
    textInput->useSmiles(smilesButton, smilesViewControll_);
}

void GameChatView::onAdded() {
    UIComponent::onAdded();
    menu_->setVisible(false);
}

void GameChatView::loadPage() {
    if (tabs->currentPage() == ChatTabs::Page::Chat) {
        // The result is a pointer and may be null, which stands for no lines to load. The game's
        // id is read at each call, so the page follows the game that gameData_ holds now.
        if (const auto* lines = chatModel_->getGroupMessages(gameData_->gameId)) {
            textView_->clear();
            for (const ChatMessage& line : *lines)
                writeChatLine(*textView_, line, *userDataManager_);
        }
    } else if (const auto& lines = GameActionsLog::instance().getLogData(); !lines.empty()) {
        textView_->clear();
        for (const std::string& line : lines)
            textView_->addText(line);
    }
    // Done after the lines are in, so that a page opens at its latest line.
    scrollContainer->scrollBar->setPosition(BOTTOM);
}

void GameChatView::onLogLine(const DataBusEvent& line) {
    // A log line that comes while the chat is open needs no counting: it is loaded from the log
    // when its tab is opened.
    if (tabs->currentPage() == ChatTabs::Page::Log)
        textView_->addText(line.data);
}

void GameChatView::onChatLine(const ChatLogEvent& event) {
    // Lines of other groups must be dropped before the page is looked at, or they would raise the
    // unread count of this game.
    if (event.chatMessage.group != gameData_->gameId)
        return;
    if (tabs->currentPage() == ChatTabs::Page::Chat)
        writeChatLine(*textView_, event.chatMessage, *userDataManager_);
    else
        tabs->countUnread();
}

void GameChatView::onLogCleared() {
    // The tab goes first: if the chat was open, the change event makes loadPage fill the view, and
    // the clearing below has to come after that. If the log was open already, no event is sent,
    // and the clearing still happens.
    tabs->open(ChatTabs::Page::Log);
    textView_->clear();
    scrollContainer->scrollBar->setPosition(BOTTOM);
    smilesViewControll_->removeFromParent();
}

void GameChatView::openSmiles() {
    // The place and scale were set in addEntry, so adding it is enough.
    addComponent(smilesViewControll_);
}

void GameChatView::send(const std::string& text) {
    CommandsManager::execute<SendChatMessageCommand>(userDataManager_->localUser().userId, gameData_->gameId,
                                                     text);
}

} // namespace zoltary
