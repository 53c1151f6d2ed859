#pragma once

#include "platform/tween/Timeline.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class BgSpriteButton;

/// A carousel of the built-in avatars. Sends Event::COMPLETE after every press on an arrow.
class AvatarSettingsView : public UIComponent {
public:
    /// Slides the avatar in, even when it is the one shown. An index outside the list means the first.
    void showAvatar(int32_t index);

    /// An index into Avatars::allAvatarsList.
    int32_t currentAvatarIndex = 0;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void turn(int32_t step);
    void setArrowsEnabled(bool enabled);
    void comeToRest();

    std::vector<std::shared_ptr<DisplayNode>> avatars_;
    std::shared_ptr<DisplayNode> shown_;
    std::shared_ptr<Sprite> window_;
    std::shared_ptr<Sprite> strip_;
    std::shared_ptr<BgSpriteButton> leftArrow_;
    std::shared_ptr<BgSpriteButton> rightArrow_;
    Timeline blur_;
};

} // namespace zoltary
