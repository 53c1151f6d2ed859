#pragma once

#include "platform/display/Sprite.h"

namespace zoltary {

/// A gain or a loss that rises above a token, melts away and takes itself off its parent.
class FloatingMoney : public Sprite {
public:
    /// `tokenTop` is the middle of the token's top edge, on the board.
    FloatingMoney(int32_t amount, Point tokenTop) : amount_(amount), tokenTop_(tokenTop) {}

protected:
    void construct() override;

private:
    void melt();

    int32_t amount_;
    Point tokenTop_;
};

} // namespace zoltary
