/*
 * Turns a request to tween a node or a plain number into a Motion whose tracks each pair a getter
 * and a setter with a target value. ofNode() walks a table of member pointers and adds a track for
 * each property that was given, while ofNumber() wraps a single setter. Neither reads the starting
 * value here; that waits until a track's read is called.
 */
#include "platform/tween/Motion.h"

#include "platform/display/DisplayNode.h"

namespace zoltary {
namespace {

struct Property {
    std::optional<double> NodeTween::*target;
    double (DisplayNode::*read)() const;
    void (DisplayNode::*write)(double);
};

constexpr Property PROPERTIES[] = {
    {&NodeTween::x, &DisplayNode::x, &DisplayNode::setX},
    {&NodeTween::y, &DisplayNode::y, &DisplayNode::setY},
    {&NodeTween::scaleX, &DisplayNode::scaleX, &DisplayNode::setScaleX},
    {&NodeTween::scaleY, &DisplayNode::scaleY, &DisplayNode::setScaleY},
    {&NodeTween::rotation, &DisplayNode::rotation, &DisplayNode::setRotation},
    {&NodeTween::width, &DisplayNode::width, &DisplayNode::setWidth},
    {&NodeTween::height, &DisplayNode::height, &DisplayNode::setHeight},
    {&NodeTween::alpha, &DisplayNode::alpha, &DisplayNode::setAlpha},
};

} // namespace

Motion Motion::ofNode(DisplayNode& node, double duration, NodeTween tween) {
    // The shared scale wins over single axes: scale 2 given with scaleX 3 sets both axes to 2.
    if (tween.scale)
        tween.scaleX = tween.scaleY = tween.scale;
    Motion motion{
        &node,
        duration,
        {tween.delay, tween.ease, tween.useFrames, tween.onStart, tween.onUpdate, tween.onComplete}};
    // The row's address marks the track's property, and the lambdas may hold on to the row because
    // the table lasts as long as the program.
    for (const Property& property : PROPERTIES) {
        if (const auto target = tween.*property.target)
            motion.tracks.push_back({&property, [&node, &property] { return (node.*property.read)(); },
                                     [&node, &property](double value) { (node.*property.write)(value); },
                                     *target});
    }
    return motion;
}

Motion Motion::ofNumber(const Object& owner, double duration, double from, double to, Tween::Setter setter,
                        TweenOptions options) {
    return {
        &owner, duration, std::move(options), {{nullptr, [from] { return from; }, std::move(setter), to}}};
}

} // namespace zoltary
