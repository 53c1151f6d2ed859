#pragma once

#include "platform/events/Handler.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace zoltary {

class DisplayNode;

/// A Handler that may be left out, written as a Handler is: `.onComplete = {this, &Token::step}`.
class TweenHandler {
public:
    TweenHandler() = default;
    TweenHandler(Handler handler) : handler_(std::move(handler)) {}
    template <class Owner, class Function>
    TweenHandler(Owner* owner, Function function) : handler_(Handler(owner, std::move(function))) {}

    void operator()() const;

private:
    std::optional<Handler> handler_;
};

struct TweenOptions {
    double delay = 0;
    Ease ease = Ease::QuadOut;
    /// The duration and the delay count display frames, not seconds.
    bool useFrames = false;
    /// After the delay, before the first step.
    TweenHandler onStart;
    TweenHandler onUpdate;
    TweenHandler onComplete;
};

/// Where a node is to go, followed by the members of TweenOptions.
struct NodeTween {
    std::optional<double> x;
    std::optional<double> y;
    /// Both axes.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> alpha;

    double delay = 0;
    Ease ease = Ease::QuadOut;
    bool useFrames = false;
    TweenHandler onStart;
    TweenHandler onUpdate;
    TweenHandler onComplete;
};

/// Changes over time, stepped once per display frame before the frame's other listeners. A tween ends, with
/// no further call, when its node or owner is destroyed. One begun in another's onComplete counts from the
/// moment at which that one was due, so a chain keeps its time at any frame rate.
class Tween {
public:
    using Setter = std::function<void(double)>;

    /// Starts from the values that the node has when the delay is over, and takes those properties away from
    /// the node's running tweens. A tween left with none ends without completing.
    static void to(DisplayNode& node, double duration, NodeTween tween);
    template <class Node>
    static void to(const std::shared_ptr<Node>& node, double duration, NodeTween tween) {
        to(*node, duration, std::move(tween));
    }

    /// For any other value: a count, a filter's blur. It overrides nothing; cancel() the owner first.
    static void number(const Object& owner, double duration, double from, double to, Setter setter,
                       TweenOptions options = {});

    /// Ends every tween of a node or owner, waiting ones too, where it stands and without completing.
    static void cancel(const Object& object);
    template <class T>
    static void cancel(const std::shared_ptr<T>& object) {
        if (object)
            cancel(*object);
    }

    static bool isTweening(const Object& object);
};

} // namespace zoltary
