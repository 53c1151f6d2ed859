#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class ScrollContainer;

/// Tiles of one size in rows, which scroll when there are more than fit. Add it with addComponent().
class TileGrid : public UIComponent {
public:
    struct Layout {
        Size size;
        int columns = 1;
        double gap = 0;
        int firstRowColumns = columns;
    };

    explicit TileGrid(const Layout& layout) : layout_(layout) {}

    /// The tile must have its size and scale already.
    void add(const std::shared_ptr<UIComponent>& tile);
    /// Keeps the place scrolled to, for a list that is filled again.
    void clear();
    void scrollToTop();

protected:
    void createChildren() override;

private:
    Layout layout_;
    std::shared_ptr<ScrollContainer> scroller_;
    Point next_;
    int freeInRow_ = 0;
};

} // namespace zoltary
