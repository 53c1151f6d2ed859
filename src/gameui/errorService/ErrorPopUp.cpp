#include "gameui/errorService/ErrorPopUp.h"

#include "tenura/core/ErrorCodes.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double TEXT_TOP = 30;
constexpr double TEXT_MARGIN = 12;

} // namespace

void ErrorPopUp::createChildren() {
    setSize(400, 200);
    graphics().fillRect(area(), 0x000000, {1, 0x000000});
    addChild(fixedLabel(ErrorCodes::getMessageByCode(errorId_, extraData_), 16, 0x666666))
        ->keepIn({TEXT_MARGIN, TEXT_TOP, width() - 2 * TEXT_MARGIN, height() - TEXT_TOP}, Anchor::TOP);
    addCloseButton(*this)->setPosition(0, 0);
}

} // namespace zoltary
