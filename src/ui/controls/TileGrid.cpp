/*
 * Places tiles from left to right in rows inside a scroll container, and sets the content's height
 * itself as rows are added. The scroller must exist before add or clear is called, as both work on
 * its content.
 */
#include "ui/controls/TileGrid.h"

#include "ui/components/Placement.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollContainer.h"

namespace zoltary {

void TileGrid::createChildren() {
    setSize(layout_.size.width, layout_.size.height);
    scroller_ = addComponent(ScrollContainer::withStandardBar(width(), height()));
    scroller_->setContent(make<UIComponent>());
    clear();
}

void TileGrid::add(const std::shared_ptr<UIComponent>& tile) {
    UIComponent& content = *scroller_->content();
    if (freeInRow_ == 0) {
        // With tiles 100 high and a gap of 10, the second row starts at 100 + 10 = 110.
        next_ = {0, content.height() + layout_.gap};
        freeInRow_ = layout_.columns;
    }
    content.addComponent(tile)->setPosition(next_);
    const Rect frame = frameOf(tile);
    content.setHeight(next_.y + frame.height);
    next_.x += frame.width + layout_.gap;
    --freeInRow_;
}

void TileGrid::clear() {
    scroller_->content()->removeComponents();
    scroller_->content()->setHeight(0);
    // The scroll container only ever shows its bar, so it is hidden here until the new tiles
    // overflow.
    scroller_->scrollBar->setVisible(false);
    next_ = {};
    freeInRow_ = layout_.firstRowColumns;
}

void TileGrid::scrollToTop() {
    scroller_->scrollBar->setPosition(0);
}

} // namespace zoltary
