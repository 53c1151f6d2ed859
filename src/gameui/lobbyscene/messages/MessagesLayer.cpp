/*
 * Pages through a folder's messages and loads them as needed. Choosing a folder or turning a page
 * leads to drawPage(), which fills the rows from the loaded records or asks for more. The
 * "offlineMessagesUpdate" event runs drawPage() again to show what came. A folder must be set
 * before any page is drawn.
 */
#include "gameui/lobbyscene/messages/MessagesLayer.h"

#include "gameui/lobbyscene/messages/MessageButtonView.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/lobby/MessagesGroupModel.h"
#include "ui/Toolkit.h"
#include "ui/controls/TallButton.h"

#include <algorithm>

namespace zoltary {
namespace {

/// Records asked for beyond a page, so that a few deletions need no further request.
constexpr int32_t READ_AHEAD = 5;
constexpr double ROW_OVERLAP = 1;
constexpr double BUTTONS_MARGIN = 5;
constexpr double BUTTONS_GAP = 4;

} // namespace

void MessagesLayer::createChildren() {
    for (int32_t i = 0; i < pageSize_; ++i) {
        const auto row = rows_.emplace_back(addComponent(make<MessageButtonView>()));
        // Rows of 47 start 46 apart, so neighbours share a border line.
        row->setY(i * (row->height() - ROW_OVERLAP));
        row->setVisible(false);
        onPress(row, {this, [this, pressed = row.get()] { select(*pressed); }});
    }
    prevButton_ = addComponent(tallButton(textKey("prevButtonLabel")));
    nextButton_ = addComponent(tallButton(textKey("nextButtonLabel")));
    prevButton_->setDisabled(true);
    nextButton_->setDisabled(true);
    setSize(MessageButtonView::SIZE.width, rows_.back()->bottom() + BUTTONS_MARGIN + nextButton_->height());
    placePageButtons(0);
}

void MessagesLayer::initialize() {
    onPress(prevButton_, {this, [this] { turnPage(-1); }});
    onPress(nextButton_, {this, [this] { turnPage(1); }});
    describe("game", "offlineMessagesUpdate", {this, &MessagesLayer::drawPage});
}

void MessagesLayer::setGroup(MessagesGroupModel& currentGroup) {
    currentGroup_ = &currentGroup;
    setPage(0);
}

void MessagesLayer::setPage(int32_t pageIndex) {
    if (pageIndex < 0)
        return;
    currentPage_ = pageIndex;
    // A newly chosen page may send a request of its own.
    isPageRequested_ = false;
    drawPage();
}

void MessagesLayer::drawPage() {
    const int32_t total = std::max(0, currentGroup_->messagesCount);
    // With 11 messages and 5 to a page, the last page is 10 / 5 = 2. An empty folder gives 0,
    // which disables both buttons.
    const int32_t lastPage = std::max(0, total - 1) / pageSize_;
    // The total may have shrunk since the page was chosen, as after a deletion.
    currentPage_ = std::min(currentPage_, lastPage);
    prevButton_->setDisabled(currentPage_ == 0);
    nextButton_->setDisabled(currentPage_ == lastPage);
    for (const auto& row : rows_)
        row->setVisible(false);
    if (total == 0)
        return;

    placePageButtons(0);
    // Page 1 of 11 messages needs 10 loaded records, and page 2 needs 11. If an answer still falls
    // short, the rows show what there is instead of asking endlessly.
    if (std::ssize(currentGroup_->messages) >= std::min(total, (currentPage_ + 1) * pageSize_))
        isPageRequested_ = false;
    else if (!isPageRequested_)
        return requestRecords();
    fillRows();
}

void MessagesLayer::requestRecords() {
    isPageRequested_ = true;
    // Paging stops until drawPage() runs again and sets both buttons anew.
    prevButton_->setDisabled(true);
    nextButton_->setDisabled(true);
    const auto loaded = static_cast<int32_t>(currentGroup_->messages.size());
    // With 5 of 11 loaded, this asks for min(10, 6) = 6 records, starting after those already
    // held.
    const int32_t wanted = std::min(pageSize_ + READ_AHEAD, currentGroup_->messagesCount - loaded);
    CommandsManager::execute<RequestOfflineMessagesCommand>(currentGroup_->id, loaded, wanted);
}

void MessagesLayer::fillRows() {
    const MessageList& messages = currentGroup_->messages;
    auto index = static_cast<size_t>(currentPage_) * rows_.size();
    for (const auto& row : rows_) {
        if (index >= messages.size())
            break;
        row->show(messages[index++], currentGroup_->id);
        row->setVisible(true);
        // The buttons move down with each filled row and end up under the last one.
        placePageButtons(row->bottom() + BUTTONS_MARGIN);
    }
}

void MessagesLayer::placePageButtons(double y) {
    placeRow({prevButton_, nextButton_}, BUTTONS_GAP, {0, y, width(), nextButton_->height()});
}

void MessagesLayer::turnPage(int32_t step) {
    setPage(currentPage_ + step);
    dispatchEvent(Event::CHANGE);
}

void MessagesLayer::select(MessageButtonView& row) {
    currentMessage = row.messageModel;
    dispatchEvent(SELECT);
    // Drawn after the event, so a listener that marks the message as read turns the row grey at
    // once.
    row.drawBackground();
}

} // namespace zoltary
