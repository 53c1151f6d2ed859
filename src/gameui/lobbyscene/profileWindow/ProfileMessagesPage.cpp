/*
 * Embeds the messages window as a page of the same size and decides on each showing between a
 * request and a redraw.
 */
#include "gameui/lobbyscene/profileWindow/ProfileMessagesPage.h"

#include "gameui/lobbyscene/messages/MessagesViewWindow.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/lobby/MessagesGroupModel.h"

#include <utility>

namespace zoltary {
namespace {

constexpr int32_t FIRST_RECORDS = 15;

} // namespace

void ProfileMessagesPage::createChildren() {
    messages_ = addComponent(make<MessagesViewWindow>());
    setSize(messages_->width(), messages_->height());
}

void ProfileMessagesPage::show() {
    // Reads and clears the flag in one step, so the next showing takes the other branch.
    if (std::exchange(isFirstShow, false))
        CommandsManager::execute<RequestOfflineMessagesCommand>(MessagesGroupModel::INBOX, 0, FIRST_RECORDS);
    else
        messages_->show();
}

} // namespace zoltary
