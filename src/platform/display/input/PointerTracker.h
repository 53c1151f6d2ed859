#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Link.h"

#include <string_view>
#include <vector>

namespace zoltary {

class DisplayNode;
class Stage;

/// Turns the presses and moves of the one pointer into events on the nodes under it.
class PointerTracker {
public:
    explicit PointerTracker(Stage& stage) : stage_(stage) {}

    Point position() const { return position_; }

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void leave();
    void wheel(Point point, int delta);

private:
    std::shared_ptr<DisplayNode> reach(Point point);
    void touch(DisplayNode* node);
    void hover(DisplayNode* node);
    void focusOnPress(DisplayNode& node);
    void sendBoth(DisplayNode& node, std::string_view touchType, std::string_view mouseType);
    void send(DisplayNode* node, std::string_view type, int delta = 0);

    Stage& stage_;
    Point position_;
    bool down_ = false;
    Link<DisplayNode> pressed_;
    /// Under the finger while it is down.
    Link<DisplayNode> touched_;
    /// Under the mouse, followed by its ancestors. After a touch it stays where the finger was lifted.
    std::vector<Link<DisplayNode>> hovered_;
};

} // namespace zoltary
