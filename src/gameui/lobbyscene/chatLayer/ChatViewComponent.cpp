/*
 * Shows the lobby group's chat log and sends the lines typed under it. The model is the source of
 * the log: showBackLog() rewrites it from there, and onNewLine() appends what comes later. A typed
 * line goes out as a command and is not written to the log here. The row under the log is placed
 * from the background's height, so each step of a resize has to lay it out again.
 */
#include "gameui/lobbyscene/chatLayer/ChatViewComponent.h"

#include "core/utils/FlashVars.h"
#include "gameui/chat/ChatInput.h"
#include "gameui/chat/ChatLines.h"
#include "gameui/dialogs/ColorPicker.h"
#include "platform/tween/Tween.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/core/events/ChatLogEvent.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/textengine/SmilesMap.h"
#include "ui/textengine/SmilesViewControll.h"
#include "ui/textengine/TLFContainer.h"

namespace zoltary {

namespace {

constexpr int32_t MAX_LINES = 50;
constexpr Size LOG_AREA{736, 210};
constexpr double GAP = 5;
constexpr double INPUT_BELOW_LOG = 8;
/// The entry's ground and the colour picker together.
constexpr Size INPUT_ROW{537, 40};
constexpr double BUTTON_SCALE = 2;
/// How far the smiles picker reaches beyond its button's right edge.
constexpr double PICKER_OVERHANG = 80;
constexpr double RESIZE_SECONDS = 1;

} // namespace

ChatViewComponent::ChatViewComponent(Link<ChatModel> chatModel, Link<UserDataManager> userDataManager,
                                     double width, double height)
    : chatModel(std::move(chatModel)), userDataManager_(std::move(userDataManager)) {
    setSize(width, height);
}

void ChatViewComponent::createChildren() {
    addLog();
    addInputRow();
}

void ChatViewComponent::addLog() {
    background_ = addChild(createSymbol("chat_background", LOG_AREA.width, LOG_AREA.height));
    // The log's window keeps GAP free inside the background; setLogHeight() must subtract the same
    // amount.
    const Rect window = inset(background_->bounds(), GAP);
    scrollContainer_ = addComponent(ScrollContainer::withStandardBar(window.width, window.height));
    scrollContainer_->setPosition(window.x, window.y);
    // A position is a share of the range, so a bar at its end stays there as the log grows.
    scrollContainer_->scrollBar->setPosition(1);

    log_ = make<TLFContainer>(MAX_LINES, SmilesMap::instance(), boldFormat(22, 0xFFFFFF));
    log_->setWidth(window.width - scrollContainer_->scrollBar->width());
    scrollContainer_->setContent(log_);
    if (FlashVars::isMobile()) {
        log_->setMouseInteraction(false);
        scrollContainer_->scrollBar->setMouseInteraction(false);
    }
}

void ChatViewComponent::addInputRow() {
    // Made before the entry's ground, whose width is what the picker leaves of the 537.
    colorPicker_ = make<ColorPicker>(userDataManager_, /*isFullScreen*/ true);
    inputBackground_ = addChild(
        createSymbol("chatInputBackground", INPUT_ROW.width - colorPicker_->width(), INPUT_ROW.height));
    textInput = addChild(make<ChatInput>([this](const std::string& line) {
        // The user id is read at each send, not when the row is built.
        CommandsManager::execute<SendChatMessageCommand>(userDataManager_->localUser().userId,
                                                         ChatGroups::LOBBY_GROUP, line);
    }));
    // Four lower than the ground, which layoutChildren() puts 2 above the input: 2 are left free
    // above and below the text, and GAP at either side.
    textInput->setSize(inputBackground_->width() - 2 * GAP, INPUT_ROW.height - 4);
    addComponent(colorPicker_);

    smilesButton_ = addComponent(make<BgSpriteButton>("smiles_button_bg"));
    smilesButton_->setScale(BUTTON_SCALE);
    sendButton_ = addComponent(
        make<SpriteButton>("send_message_button_bg", textKey("sendButtonLabel"), boldFormat(12, 0xFFFFFF)));
    sendButton_->setScale(BUTTON_SCALE);
    // Only made here, not added; toggleSmiles() puts it on display.
    smilesPicker_ = make<SmilesViewControll>(10, SmilesMap::instance());
    smilesPicker_->setScale(BUTTON_SCALE);
}

void ChatViewComponent::initialize() {
    chatModel->addEventListener(Event::CHANGE, {this, &ChatViewComponent::onNewLine});
    log_->addEventListener(LinkEvent::LINK_CLICK, {this, &ChatViewComponent::onNamePress});
    onPress(sendButton_, {textInput.get(), &ChatInput::send});
    onPress(smilesButton_, {this, &ChatViewComponent::toggleSmiles});
    textInput->useSmiles(smilesButton_, smilesPicker_);
    // The listener above hears only of lines still to come, so those the model already holds are
    // written here.
    showBackLog();
}

void ChatViewComponent::layoutChildren() {
    // Each part is placed from the one before it, so the order of these calls matters. With the
    // usual log of 210 the input stands at y 218 and its ground at 216.
    textInput->setPosition(GAP, background_->height() + INPUT_BELOW_LOG);
    inputBackground_->setY(textInput->y() - 2);
    placeRightOf(colorPicker_, inputBackground_, GAP);
    placeRightOf(smilesButton_, colorPicker_, GAP);
    placeRightOf(sendButton_, smilesButton_, GAP);
    // Placed even while it is closed, so that it opens in the right spot.
    placeAbove(smilesPicker_, smilesButton_, 1, /*align*/ 1);
    smilesPicker_->setX(smilesPicker_->x() + PICKER_OVERHANG);
}

void ChatViewComponent::showBackLog() {
    // Cleared first, or a second call would write the same lines twice. If the model has no list
    // for the group, the log stays empty.
    log_->clear();
    if (const auto* lines = chatModel->getGroupMessages(ChatGroups::LOBBY_GROUP)) {
        for (const ChatMessage& line : *lines)
            writeChatLine(*log_, line, *userDataManager_);
    }
    scrollContainer_->update();
}

void ChatViewComponent::onNewLine(const ChatLogEvent& event) {
    // The model reports lines of other groups too; they are not for this log.
    if (event.chatMessage.group != ChatGroups::LOBBY_GROUP)
        return;
    writeChatLine(*log_, event.chatMessage, *userDataManager_);
    // Behind a game nobody reads it, and the return to the lobby composes the log anyway.
    if (stage())
        scrollContainer_->update();
}

void ChatViewComponent::onNamePress(const LinkEvent& event) {
    // A name whose user is no longer found opens nothing. Otherwise the request goes over the bus,
    // where LobbyWindows::showProfile() answers it.
    if (auto user = userDataManager_->findUser(event.linkId))
        broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, std::move(user)));
}

void ChatViewComponent::toggleSmiles() {
    if (smilesPicker_->parent())
        removeComponent(smilesPicker_);
    else
        addComponent(smilesPicker_);
}

void ChatViewComponent::resize(double newSize) {
    // A resize still running would pull the height its own way. The new one starts from the height
    // reached so far: turned back at 280 on the way to 332, the log goes from 280 to 210.
    Tween::cancel(*this);
    Tween::number(*this, RESIZE_SECONDS, background_->height(), newSize == 0 ? LOG_AREA.height : newSize,
                  [this](double height) { setLogHeight(height); });
}

void ChatViewComponent::setLogHeight(double height) {
    background_->setHeight(height);
    // The margins of addLog() are kept: a background of 332 leaves 322 for the log.
    scrollContainer_->setHeight(height - 2 * GAP);
    scrollContainer_->resize();
    // The background's new height moves the input row, so the layout has to run at every step.
    onResize();
}

} // namespace zoltary
