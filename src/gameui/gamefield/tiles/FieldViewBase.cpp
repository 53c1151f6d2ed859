/*
 * Gives the board's tiles their size and display settings, and makes a field's picture from its
 * index.
 */
#include "gameui/gamefield/tiles/FieldViewBase.h"

#include "tenura/gamefield/Field.h"
#include "ui/display/AutoFullScreenBitmap.h"

namespace zoltary {

FieldViewBase::FieldViewBase(Field& fieldData, double width, double height) : fieldData(fieldData) {
    width_ = width;
    height_ = height;
}

void FieldViewBase::preinitialzie() {
    setCacheAsBitmap(true);
    setMouseChildren(false);
}

std::shared_ptr<DisplayNode> createFieldIcon(const Field& field) {
    const std::string folder = "res/tenura/ui/game/icons/";
    // Field 5 gives icon_field_5.png, and the picture under hd/ goes by the same name.
    const std::string file = "icon_field_" + std::to_string(field.index) + ".png";
    return make<AutoFullScreenBitmap>(folder + file, folder + "hd/" + file, UIComponent::vfs());
}

} // namespace zoltary
