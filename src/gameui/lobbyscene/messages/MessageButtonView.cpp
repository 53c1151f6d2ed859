/*
 * Shows a message as a row cut down to a short name, the first line of its text and its age. The
 * row keeps the record after show(), so a press can hand it on and drawBackground() can read its
 * state again later.
 */
#include "gameui/lobbyscene/messages/MessageButtonView.h"

#include "gameui/lobbyscene/messages/Correspondence.h"
#include "gameui/lobbyscene/messages/MessageDateTextFormatter.h"
#include "platform/text/Utf.h"
#include "tenura/lobby/MessageModel.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr Rect NAME_BOX{2.5, 0, 115, MessageButtonView::SIZE.height};
constexpr Rect PREVIEW_BOX{120, 0, 295, MessageButtonView::SIZE.height};
constexpr Rect DATE_BOX{372.5, 0, 150, MessageButtonView::SIZE.height};

// Lengths are in UTF-16 units. With 43 and 40, a text of 43 stays whole, while one of 44 becomes
// 40 plus three dots, which is 43 again.
std::string shortened(const std::string& text, size_t longest, size_t kept) {
    return utf16Length(text) > longest ? utf16Substring(text, 0, kept) + "..." : text;
}

} // namespace

void MessageButtonView::createChildren() {
    setSize(SIZE.width, SIZE.height);
    name_ = addChild(boldLabel("", 14, 0x000000));
    name_->keepIn(NAME_BOX, Anchor::LEFT);
    preview_ = addChild(regularLabel("", 12, 0x000000));
    preview_->keepIn(PREVIEW_BOX, Anchor::LEFT);
    date_ = addChild(regularLabel("", 14, 0x000000));
    date_->applyFormat({.align = TextAlign::Right});
    date_->keepIn(DATE_BOX, Anchor::RIGHT);
}

void MessageButtonView::show(std::shared_ptr<MessageModel> message, int32_t group) {
    messageModel = std::move(message);
    const auto& user = correspondentOf(*messageModel, group);
    name_->setText(user ? shortened(user->getShortName(), 10, 10) : "");
    const std::string& text = messageModel->message;
    // Either line ending closes the first line, as sent texts hold carriage returns. Without one,
    // find_first_of gives npos and substr takes the whole text.
    preview_->setText(shortened(text.substr(0, text.find_first_of("\r\n")), 43, 40));
    date_->setText(MessageDateTextFormatter::dateToString(messageModel->sendDate));
    drawBackground();
}

void MessageButtonView::drawBackground() {
    // The flag is read at each call, so a change to the record shows only after another call.
    const bool isRead = messageModel->isReaded;
    graphics().clear().fillRect(area(), isRead ? 0xCCCCCCU : 0xFFFFFFU, {1, isRead ? 0xAAAAAAU : 0xEEEEEEU});
}

} // namespace zoltary
