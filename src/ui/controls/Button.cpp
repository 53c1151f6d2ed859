#include "ui/controls/Button.h"

#include "tenura/soundLib/SoundManager.h"
#include "ui/components/Chores.h"
#include "ui/effects/OverEffect.h"

namespace zoltary {
namespace {

/// The click is heard before any handler of the screen runs.
constexpr int CLICK_PRIORITY = 100;

} // namespace

void Button::construct() {
    setMouseChildren(false);
    setCacheAsBitmap(true);
    setEffect(make<OverEffect>(hoverIntensity_, true));
    if (sound_ == Sound::Click)
        onPress(*this, {this, [] { SoundManager::isntance().play(SoundManager::CLICK, 0, 0, 0.4); }},
                CLICK_PRIORITY);
    UIComponent::construct();
}

void Button::setMouseInteraction(bool enabled) {
    UIComponent::setMouseInteraction(enabled);
    setMouseChildren(false);
}

} // namespace zoltary
