#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class MessageGroupView;
class MessagesGroupModel;

/// The list of folders.
class MessagesGroupsLayer : public UIComponent {
public:
    /// After a press on a folder, the selected one included.
    static constexpr std::string_view SELECT = "select";

    /// The first one is selected at once.
    void addGroup(MessagesGroupModel& messageGroupModel);
    MessagesGroupModel& currentGroup() const;

private:
    void select(MessageGroupView& row);

    Link<MessageGroupView> currentRow_;
};

} // namespace zoltary
