/*
 * Gathers short helpers that screens use to make pictures and symbols, listen for presses and
 * language changes, and dim what lies behind a window. They hold no state and pass the work on to
 * the file system, the symbol registry, the node or the bus.
 */
#include "ui/components/Chores.h"

#include "core/broadcasting/Bus.h"
#include "core/fileSystem/IFS.h"
#include "platform/symbols/SymbolRegistry.h"
#include "ui/components/ClickEvent.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

std::shared_ptr<BitmapData> pictureData(std::string_view path) {
    return UIComponent::vfs().picture(path);
}

std::shared_ptr<Bitmap> createPicture(std::string_view path) {
    return make<Bitmap>(pictureData(path));
}

std::shared_ptr<SymbolClip> createSymbol(std::string_view name) {
    return SymbolRegistry::instance().create(name);
}

std::shared_ptr<SymbolClip> createSymbol(std::string_view name, double width, double height) {
    auto symbol = createSymbol(name);
    symbol->setSize(width, height);
    return symbol;
}

// The event name is chosen for the device when it is passed on, here and in offPress() alike, so
// the two match.
void onPress(NodeRef node, Handler handler, int priority) {
    node->addEventListener(ClickEvent::MouseDown, std::move(handler), priority);
}

// Pass the handler that onPress() was given.
void offPress(NodeRef node, const Handler& handler) {
    node->removeEventListener(ClickEvent::MouseDown, handler);
}

void onLocaleChange(Handler handler, int priority) {
    describe("global", "onLocaleChange", std::move(handler), priority);
}

void drawDimLayer(Sprite& window, double alpha) {
    // Far enough for the widest screen wherever the window stands, so that a resize needs no redrawing.
    constexpr double REACH = 4000;
    // Clearing first keeps repeated calls from stacking veils, which would darken the screen
    // further. The square runs from -4000 to 4000 around the sprite's origin on both axes.
    window.graphics().clear().fillRect({-REACH, -REACH, 2 * REACH, 2 * REACH}, {0x000000, alpha});
}

} // namespace zoltary
