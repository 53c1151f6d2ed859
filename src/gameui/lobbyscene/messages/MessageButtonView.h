#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
struct MessageModel;

/// One row of the message list: name, first line and date.
class MessageButtonView : public UIComponent {
public:
    static constexpr Size SIZE{525, 47};

    void show(std::shared_ptr<MessageModel> message, int32_t group);
    /// White while the message is unread, grey afterwards.
    void drawBackground();

    std::shared_ptr<MessageModel> messageModel;

protected:
    void createChildren() override;

private:
    std::shared_ptr<Label> name_;
    std::shared_ptr<Label> preview_;
    std::shared_ptr<Label> date_;
};

} // namespace zoltary
