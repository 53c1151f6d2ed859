#pragma once

#include "core/utils/Lifecycle.h"
#include "platform/display/DisplayNode.h"
#include "platform/events/Link.h"

namespace zoltary {

/// A node's reaction to the pointer. This base shows none, since a finger does not hover.
class OverEffect : public Object, public IDestructable {
public:
    explicit OverEffect(int32_t itensity = 55, bool isDownReaction = false)
        : itensity(itensity), isDownReaction(isDownReaction) {}

    virtual void initialize(DisplayNode& /*target*/) {}
    void destroy() override {}

    int32_t itensity;
    /// Whether a press has a look of its own.
    bool isDownReaction;

protected:
    void onDown() { show(downArray); }
    void onUp() { show(outArray); }
    void onOver() { show(overArray); }
    void onOut() { show(outArray); }

    Link<DisplayNode> target;
    Filters overArray;
    Filters downArray;
    Filters outArray;

private:
    /// A target that is switched off keeps its filters, which may be what shows it to be off.
    void show(const Filters& filters) {
        if (target && target->mouseEnabled())
            target->setFilters(filters);
    }
};

} // namespace zoltary
