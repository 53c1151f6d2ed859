#include "gameui/settings/AvatarSettingsView.h"

#include "tenura/user/Avatars.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double SIDE = 80;
// In seconds.
constexpr double SLIDE = 0.4;
constexpr double BLUR_RISE = 0.1;
constexpr double LEAST_BLUR = 2;
constexpr double MOST_BLUR = 45;

} // namespace

void AvatarSettingsView::createChildren() {
    for (const std::string_view symbol : Avatars::allAvatarsList)
        avatars_.push_back(createSymbol(symbol, SIDE, SIDE));

    leftArrow_ = addComponent(make<BgSpriteButton>("left_button_bg"));
    rightArrow_ = addComponent(make<BgSpriteButton>("right_button_bg"));
    window_ = addChild(make<Sprite>());
    window_->graphics().fillRect({0, 0, SIDE, SIDE}, 0x003B4E);
    window_->setClip(Rect{0, 0, SIDE, SIDE});
    strip_ = window_->addChild(make<Sprite>());

    const Rect row = placeRow({leftArrow_, window_, rightArrow_}, 8, {0, 0, 0, SIDE}, Anchor::LEFT);
    setSize(row.width, SIDE);
}

void AvatarSettingsView::initialize() {
    onPress(leftArrow_, {this, [this] { turn(-1); }});
    onPress(rightArrow_, {this, [this] { turn(1); }});

    const auto setBlur = [this](double blur) { strip_->setFilters({BlurFilter{blur, LEAST_BLUR}}); };
    blur_.number(*this, BLUR_RISE, LEAST_BLUR, MOST_BLUR, setBlur)
        .number(*this, SLIDE - BLUR_RISE, MOST_BLUR, LEAST_BLUR, setBlur, {.ease = Ease::StrongOut})
        .onComplete({this, &AvatarSettingsView::comeToRest});
}

void AvatarSettingsView::turn(int32_t step) {
    const auto count = static_cast<int32_t>(avatars_.size());
    showAvatar((currentAvatarIndex + step + count) % count);
    dispatchEvent(Event::COMPLETE);
}

void AvatarSettingsView::showAvatar(int32_t index) {
    currentAvatarIndex = Avatars::validIndex(index);
    if (shown_)
        Tween::to(shown_, SLIDE,
                  {.x = SIDE,
                   .ease = Ease::StrongOut,
                   .onComplete = {shown_.get(), &DisplayNode::removeFromParent}});

    shown_ = strip_->addChild(avatars_[currentAvatarIndex]);
    // It may be on its way out, and must not be removed when it would have arrived.
    Tween::cancel(shown_);
    shown_->setX(-SIDE);
    Tween::to(shown_, SLIDE, {.x = 0, .ease = Ease::StrongOut});

    setArrowsEnabled(false);
    blur_.restart();
}

void AvatarSettingsView::comeToRest() {
    strip_->setFilters({});
    shown_->setX(0);
    setArrowsEnabled(true);
}

void AvatarSettingsView::setArrowsEnabled(bool enabled) {
    leftArrow_->setMouseInteraction(enabled);
    rightArrow_->setMouseInteraction(enabled);
}

} // namespace zoltary
