#include "platform/gpu/DrawCall.h"

#include "platform/display/RectMath.h"

#include <algorithm>

namespace zoltary {

bool TextureBinding::operator==(const TextureBinding& other) const {
    return texture == other.texture &&
           (content == other.content || (content && other.content && *content == *other.content));
}

Rect GpuPass::difference(const GpuPass& other, const Rect& whole) const {
    if (clearColor != other.clearColor)
        return whole;

    // A pixel that no call between the common start and the common end touches is drawn alike by both.
    auto [mine, theirs] = std::ranges::mismatch(calls, other.calls);
    const auto [myEnd, theirEnd] = std::mismatch(calls.rbegin(), std::make_reverse_iterator(mine),
                                                 other.calls.rbegin(), std::make_reverse_iterator(theirs));
    std::optional<Rect> area;
    for (; mine != myEnd.base(); ++mine)
        area = united(area, mine->extent.value_or(whole));
    for (; theirs != theirEnd.base(); ++theirs)
        area = united(area, theirs->extent.value_or(whole));
    return area.value_or(Rect{});
}

} // namespace zoltary
