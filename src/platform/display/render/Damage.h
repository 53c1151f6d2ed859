#pragma once

#include <QRect>

#include <vector>

namespace zoltary {

/// The parts of a picture that have to be painted again: a few rectangles, which may overlap.
class Damage {
public:
    void add(QRect rect);
    bool isEmpty() const { return rects_.empty(); }
    std::vector<QRect> take() { return std::exchange(rects_, {}); }

private:
    std::vector<QRect> rects_;
};

} // namespace zoltary
