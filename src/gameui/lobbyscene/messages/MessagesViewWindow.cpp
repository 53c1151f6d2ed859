/*
 * Shows a folder list beside a paged message list and lays the open message over that list. A
 * folder selection hands the folder's group to the list and closes the open message; a message
 * selection fills the one message view and adds it on top. Reading or deleting a message sends a
 * command and changes the local model in the same call.
 */
#include "gameui/lobbyscene/messages/MessagesViewWindow.h"

#include "core/utils/Wrapping.h"
#include "gameui/lobbyscene/messages/MessageView.h"
#include "gameui/lobbyscene/messages/MessagesGroupsLayer.h"
#include "gameui/lobbyscene/messages/MessagesLayer.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr int32_t PAGE_SIZE = 10;

using Command = OfflineMessageOperationCommand;

} // namespace

void MessagesViewWindow::createChildren() {
    folders_ = addComponent(make<MessagesGroupsLayer>());
    folders_->addGroup(OfflineMessagesModel::isntance().inbox);
    folders_->addGroup(OfflineMessagesModel::isntance().outbox);
    list_ = addComponent(make<MessagesLayer>(PAGE_SIZE));
    placeRightOf(list_, folders_, 5, 0);
    setSize(list_->right(), list_->height());
    // Made here but not added: openMessage adds the view and closeMessage takes it out, so one
    // instance serves message after message.
    messageView_ = make<MessageView>();
    messageView_->setPosition(list_->x(), list_->y());
}

void MessagesViewWindow::initialize() {
    folders_->addEventListener(MessagesGroupsLayer::SELECT, {this, &MessagesViewWindow::openFolder});
    list_->addEventListener(MessagesLayer::SELECT, {this, &MessagesViewWindow::openMessage});
    list_->addEventListener(Event::CHANGE, {this, &MessagesViewWindow::closeMessage});
    onPress(messageView_->closeButton, {this, &MessagesViewWindow::closeMessage});
    onPress(messageView_->deleteButton, {this, &MessagesViewWindow::deleteMessage});
    describe("game", "offlineMessagesCleared", {this, &MessagesViewWindow::onCleared});
    // Gives the list its group at once, before the user has selected a folder.
    openFolder();
}

void MessagesViewWindow::show() {
    list_->setPage(list_->currentPage());
}

void MessagesViewWindow::onCleared() {
    openFolder();
    describe("game", "offlineMessagesCountUpdate", {this, &MessagesViewWindow::onFirstCounts});
}

void MessagesViewWindow::onFirstCounts() {
    // Unsubscribes first, so that one clearing leads to one redraw, however many count updates
    // follow.
    undescribe("game", "offlineMessagesCountUpdate", {this, &MessagesViewWindow::onFirstCounts});
    show();
}

void MessagesViewWindow::openFolder() {
    list_->setGroup(folders_->currentGroup());
    closeMessage();
}

void MessagesViewWindow::openMessage() {
    MessagesGroupModel& folder = folders_->currentGroup();
    MessageModel& message = *list_->currentMessage;
    addComponent(messageView_)->show(list_->currentMessage, folder.id);
    // Opening the same message again, or one from another folder than the inbox, must not lower
    // the unread count.
    if (message.isReaded || folder.id != MessagesGroupModel::INBOX)
        return;
    message.isReaded = true;
    folder.unreadMessagesCount = wrapSub(folder.unreadMessagesCount, 1);
    broadcast("game", "unreadMessagesCountUpdate");
    CommandsManager::execute<Command>(Command::MARK_READ, message.messageId);
}

void MessagesViewWindow::deleteMessage() {
    const MessageModel& message = *messageView_->message;
    // The local copy of a message just sent has no id by which the server knows it.
    if (message.messageId != 0)
        CommandsManager::execute<Command>(Command::DELETE, message.messageId);
    closeMessage();
    // The current folder is still the one the message was opened from, since a change of folder
    // closes the message.
    folders_->currentGroup().removeMessage(message);
    show();
}

void MessagesViewWindow::closeMessage() {
    // Also runs while no message is open, as when initialize opens the first folder.
    removeComponent(messageView_);
}

} // namespace zoltary
