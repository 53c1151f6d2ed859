/*
 * Stacks the folder rows and keeps one of them selected once a folder has been added.
 */
#include "gameui/lobbyscene/messages/MessagesGroupsLayer.h"

#include "gameui/lobbyscene/messages/MessageGroupView.h"
#include "ui/Toolkit.h"

namespace zoltary {

void MessagesGroupsLayer::addGroup(MessagesGroupModel& messageGroupModel) {
    const auto row = addComponent(make<MessageGroupView>(messageGroupModel));
    // The layer's height so far is the next row's place: rows of 35 start at 0, 35 and 70.
    row->setY(height());
    setSize(row->width(), row->bottom());
    graphics().clear().fillRoundRect(area(), 5, 0xE4DECD);
    // Selection comes before the event, so a listener finds the new folder in currentGroup().
    onPress(row, {this, [this, pressed = row.get()] {
                      select(*pressed);
                      dispatchEvent(SELECT);
                  }});
    if (!currentRow_)
        select(*row);
}

// Needs at least one added folder.
MessagesGroupModel& MessagesGroupsLayer::currentGroup() const {
    return currentRow_->messagesGroupModel;
}

void MessagesGroupsLayer::select(MessageGroupView& row) {
    // Deselecting first keeps a row selected when it is pressed again.
    if (currentRow_)
        currentRow_->setSelected(false);
    currentRow_ = &row;
    row.setSelected(true);
}

} // namespace zoltary
