#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class MessageButtonView;
class MessagesGroupModel;
class SpriteButton;
struct MessageModel;

/// One page of a folder's messages. It asks the server for the records that the page lacks.
class MessagesLayer : public UIComponent {
public:
    /// A row was pressed; its record is currentMessage. Event::CHANGE follows the turn of a page.
    static constexpr std::string_view SELECT = "select";

    explicit MessagesLayer(int32_t pageSize = 5) : pageSize_(pageSize) {}

    /// Starts at the first page.
    void setGroup(MessagesGroupModel& currentGroup);
    /// A page past the end gives the last one.
    void setPage(int32_t pageIndex);
    int32_t currentPage() const { return currentPage_; }

    std::shared_ptr<MessageModel> currentMessage;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void drawPage();
    void requestRecords();
    void fillRows();
    void placePageButtons(double y);
    void turnPage(int32_t step);
    void select(MessageButtonView& row);

    const int32_t pageSize_;
    int32_t currentPage_ = 0;
    Link<MessagesGroupModel> currentGroup_;
    /// The page's missing records were asked for: whatever the answer brings is shown, and not asked for
    /// again.
    bool isPageRequested_ = false;
    std::vector<std::shared_ptr<MessageButtonView>> rows_;
    std::shared_ptr<SpriteButton> prevButton_;
    std::shared_ptr<SpriteButton> nextButton_;
};

} // namespace zoltary
