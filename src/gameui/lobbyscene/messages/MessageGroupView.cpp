/*
 * Draws a folder's row and keeps its label in step with the model. Count and language events
 * rebuild the text, while the pointer and setSelected() repaint the background.
 */
#include "gameui/lobbyscene/messages/MessageGroupView.h"

#include "tenura/lobby/MessagesGroupModel.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr uint32_t SELECTED_COLOR = 0x064A38;

} // namespace

void MessageGroupView::createChildren() {
    setSize(SIZE.width, SIZE.height);
    label_ = addChild(boldLabel("", 14, 0x000000));
    label_->keepIn(inset(area(), 2.5), Anchor::LEFT);
    relabel();
    drawBackground(false);
}

void MessageGroupView::initialize() {
    describe("game", "offlineMessagesCountUpdate", {this, &MessageGroupView::onCountUpdate});
    onLocaleChange({this, &MessageGroupView::relabel});
    addEventListener(ClickEvent::MouseOver, {this, [this] { drawBackground(true); }});
    addEventListener(ClickEvent::MouseOut, {this, [this] { drawBackground(false); }});
}

// The row is repainted as not pointed at; the next MouseOver brings the highlight back.
void MessageGroupView::setSelected(bool selected) {
    selected_ = selected;
    label_->setTextColor(selected ? SELECTED_COLOR : 0x000000);
    drawBackground(false);
}

void MessageGroupView::relabel() {
    const int32_t total = messagesGroupModel.messagesCount;
    // A total of 3 adds "(3)" to the folder's name; zero or less adds nothing.
    label_->setText(messagesGroupModel.groupLabel() + (total > 0 ? "(" + std::to_string(total) + ")" : ""));
}

void MessageGroupView::onCountUpdate() {
    relabel();
    // An empty folder stops taking the mouse, and takes it again once its total rises above zero.
    setMouseInteraction(messagesGroupModel.messagesCount > 0);
}

void MessageGroupView::drawBackground(bool isPointedAt) {
    // Selection wins over the pointer, so hovering leaves a selected row unchanged.
    const Fill fill = selected_ ? Fill(0xFCD27A) : Fill(0xFFFFFF, isPointedAt ? 0.5 : 0);
    graphics().clear().fillRoundRect(area(), 5, fill);
}

} // namespace zoltary
