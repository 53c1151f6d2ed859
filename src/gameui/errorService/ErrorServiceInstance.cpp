/*
 * Keeps a layer on the stage, updates it on each frame and centres every pop-up on the stage's
 * current size.
 */
#include "gameui/errorService/ErrorServiceInstance.h"

#include "gameui/errorService/ErrorPopUp.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "ui/components/Placement.h"

namespace zoltary {

void ErrorServiceInstance::initialize() {
    Stage::instance().addChild(share(*this));
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, [this] { update(); }});
}

void ErrorServiceInstance::show(std::shared_ptr<UIComponent> popup) {
    Stage& screen = Stage::instance();
    // Adding the layer again brings it above whatever joined the stage since, so the pop-up is not
    // covered.
    screen.addChild(share(*this));
    centreIn(addComponent(std::move(popup)), {0, 0, screen.stageWidth(), screen.stageHeight()});
}

void ErrorServiceInstance::showError(int32_t errorId, int32_t extraData) {
    show(make<ErrorPopUp>(errorId, extraData));
}

} // namespace zoltary
