#pragma once

#include "ui/effects/OverEffect.h"

namespace zoltary {

/// A coloured glow while the pointer, or a finger, is over the target.
class GlowOver : public OverEffect {
public:
    explicit GlowOver(uint32_t color, int32_t itensity = 55, bool isDownReaction = false)
        : OverEffect(itensity, isDownReaction), color_(color) {}

    void initialize(DisplayNode& node) override;

private:
    uint32_t color_;
};

} // namespace zoltary
