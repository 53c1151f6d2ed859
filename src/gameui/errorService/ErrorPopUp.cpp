/*
 * Builds a dark box once from the error's code and extra value, with the message kept inside the
 * margin and a close button at the top left.
 */
#include "gameui/errorService/ErrorPopUp.h"

#include "tenura/core/ErrorCodes.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double MARGIN = 10;

} // namespace

void ErrorPopUp::createChildren() {
    setSize(400, 200);
    graphics().fillRoundRect(area(), 10, 0x000000, {1, 0x666666});
    addChild(fixedLabel(ErrorCodes::getMessageByCode(errorId_, extraData_), 16, 0xCCCCCC))
        ->keepIn(inset(area(), MARGIN));
    placeIn(addCloseButton(*this), area(), Anchor::TOP_LEFT, MARGIN);
}

} // namespace zoltary
