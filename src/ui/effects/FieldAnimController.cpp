/*
 * Steps a scaled border symbol, turned on its side if asked, and counts its loops until the
 * component removes itself.
 */
#include "ui/effects/FieldAnimController.h"

#include "ui/components/Chores.h"

namespace zoltary {

void FieldAnimController::createChildren() {
    anim = addChild(createSymbol("borderAnim"));
    anim->setScale(1.46, 1.37);
    if (isRotate_) {
        // The width is read before the quarter turn, which swings the box above its origin; this
        // shift brings it down again.
        anim->setY(anim->width());
        anim->setRotation(-90);
    }
    setSize(anim->width(), anim->height());
}

void FieldAnimController::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    if (anim->currentFrame() == anim->totalFrames()) {
        anim->gotoAndStop(1);
        ++count_;
    }
    anim->nextFrame();
    if (count_ == countMax_)
        removeFromParent();
}

} // namespace zoltary
