#include "platform/display/input/HitTest.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <algorithm>

namespace zoltary {

std::optional<Point> HitTest::enter(const DisplayNode& node, Point point) {
    const auto inverse = node.visible_ ? node.matrix().inverted() : std::nullopt;
    if (!inverse)
        return {};
    const Point local = inverse->map(point);
    return !node.clip_ || node.clip_->contains(local) ? std::optional(local) : std::nullopt;
}

bool HitTest::covers(const DisplayNode& node, Point point) {
    const auto local = enter(node, point);
    return local && (node.contentContains(*local) ||
                     std::ranges::any_of(node.childNodes(),
                                         [&](const auto& child) { return covers(*child, *local); }));
}

DisplayNode* HitTest::target(DisplayNode& node, Point point) {
    return find(node, point).target;
}

HitTest::Hit HitTest::find(DisplayNode& node, Point point) {
    const auto local = enter(node, point);
    if (!local)
        return {};

    bool covered = false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->mouseChildren()) {
        const auto& children = sprite->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const Hit hit = find(**child, *local);
            if (hit.target)
                return hit;
            covered |= hit.covered;
        }
        covered = covered || node.contentContains(*local);
    } else {
        covered = covers(node, point);
    }
    const bool takes = covered && node.mouseEnabled_ && !dynamic_cast<const Bitmap*>(&node);
    return {takes ? &node : nullptr, covered};
}

} // namespace zoltary
