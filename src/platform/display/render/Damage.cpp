#include "platform/display/render/Damage.h"

#include <algorithm>

namespace zoltary {
namespace {

/// Each rectangle costs a walk through the tree, which is worth about this many pixels.
constexpr qint64 WALK = 2000;
constexpr size_t MOST_RECTS = 24;

qint64 area(const QRect& rect) {
    return qint64{rect.width()} * rect.height();
}

} // namespace

void Damage::add(QRect rect) {
    if (rect.isEmpty())
        return;
    const auto waste = [&](const QRect& other) { return area(rect | other) - area(rect) - area(other); };
    while (!rects_.empty()) {
        const auto nearest = std::ranges::min_element(rects_, {}, waste);
        if (waste(*nearest) > WALK && rects_.size() < MOST_RECTS)
            break;
        rect |= *nearest;
        rects_.erase(nearest);
    }
    rects_.push_back(rect);
}

} // namespace zoltary
