/*
 * Counts the layer's draws and, once frameSkip is reached, takes the next listed frame and flags
 * the quad.
 */
#include "ui/gpuRender/GPUSprite.h"

namespace zoltary {

void AnimatedSprite::draw() {
    if (frames.empty() || frameSkip <= 0 || ++skipedFrames < frameSkip)
        return;
    skipedFrames = 0;
    if (currentFrame >= totalFrames())
        currentFrame = 0;
    spriteId = frames[currentFrame++];
    invaild = true;
}

} // namespace zoltary
