#pragma once

#include "platform/events/Link.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace zoltary {

/// One tween: what it moves, and how far it has come.
struct Motion {
    struct Track {
        /// Tells the properties of a node apart; null for a plain number.
        const void* property;
        std::function<double()> read;
        Tween::Setter write;
        double to;
        double from = 0;
    };

    static Motion ofNode(DisplayNode& node, double duration, NodeTween tween);
    static Motion ofNumber(const Object& owner, double duration, double from, double to, Tween::Setter setter,
                           TweenOptions options);

    bool isOver() const { return ended || !owner; }

    Link<const Object> owner;
    double duration;
    TweenOptions options;
    std::vector<Track> tracks;
    /// What a timeline does after this step.
    std::function<void()> next;

    /// When the delay is over, in seconds or frames.
    double start = 0;
    bool started = false;
    bool ended = false;
};

} // namespace zoltary
