#include "gameui/autorisation/AwaitAutorisation.h"

#include "core/utils/DefaultDimension.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

/// The icon runs up to this picture and back again.
constexpr int LAST_PICTURE = 6;
/// Four dot counts go into it evenly.
constexpr int CYCLE = 2 * LAST_PICTURE;
constexpr double GAP = 2;

} // namespace

void AwaitAutorisation::createChildren() {
    setSize(DefaultDimension::DESIGN_SIZE, DefaultDimension::DESIGN_SIZE);
    setMouseInteraction(false);
    icon_ = addChild(make<Bitmap>());
    text_ = addChild(boldLabel("", 18, 0xFFFFFF));
    // The language may have changed since the last login.
    addEventListener(ADDED_TO_STAGE, {this, &AwaitAutorisation::showStep});
}

void AwaitAutorisation::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    showStep();
    step_ = (step_ + 1) % CYCLE;
}

void AwaitAutorisation::showStep() {
    const int picture = std::min(step_, CYCLE - step_);
    icon_->setBitmapData(pictureData("res/textures/ui/waiting/" + std::to_string(picture) + ".png"));
    // Centred without the dots, so that the words stand still.
    const std::string words = localized("loadingScreenText");
    text_->setText(words);
    placeRow({icon_, text_}, GAP, inset(area(), GAP), Anchor::BOTTOM);
    text_->setText(words + std::string(step_ % 4, '.'));
}

} // namespace zoltary
