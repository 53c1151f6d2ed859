#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

namespace zoltary {

/// The stage's picture, for the window that shows it.
class StageOutput {
public:
    struct Frame {
        /// Premultiplied ARGB32 at the stage's size times its pixel ratio, transparent where nothing is
        /// drawn. Keep no copy of it: the next render() would have to duplicate the pixels.
        const QImage& image;
        /// What differs from the frame before, in device pixels; everything after a resize.
        std::vector<QRect> damage;
    };

    /// Called from inside a setter, at the first change after hasDamage() or render(). It may only schedule
    /// work. A change need not lead to damage, so ask hasDamage() before drawing a frame.
    static void setOnChange(std::function<void()> onChange);
    static bool hasDamage();
    static Frame render();
};

} // namespace zoltary
