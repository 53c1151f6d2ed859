/*
 * Declares a folder's row, which reads its name and total from a model it does not own and
 * repaints itself when selected or pointed at.
 */
#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class MessagesGroupModel;

/// The row of one folder, with its total.
class MessageGroupView : public UIComponent {
public:
    static constexpr Size SIZE{115, 35};

    explicit MessageGroupView(MessagesGroupModel& messagesGroupModel)
        : messagesGroupModel(messagesGroupModel) {}

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    // Held by reference, so the model must outlive the row.
    MessagesGroupModel& messagesGroupModel;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void relabel();
    void onCountUpdate();
    void drawBackground(bool isPointedAt);

    std::shared_ptr<Label> label_;
    bool selected_ = false;
};

} // namespace zoltary
