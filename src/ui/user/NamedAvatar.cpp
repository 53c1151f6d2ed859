/*
 * Stacks a user's picture and short name into one widget that takes presses as a whole. show()
 * hands the user to the picture first, then fills the label and asks for a new layout.
 */
#include "ui/user/NamedAvatar.h"

#include "tenura/user/UserData.h"
#include "ui/effects/OverEffect.h"
#include "ui/text/Label.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {

void NamedAvatar::createChildren() {
    avatarView_ = addComponent(make<PlayerAvatarView>());
    avatarView_->setMouseInteraction(false);
    nameLabel = addChild(boldLabel("default", 9, 0xFFFFFF));
    setMouseChildren(false);
    setEffect(make<OverEffect>());
}

void NamedAvatar::layoutChildren() {
    UIComponent::layoutChildren();
    // The name is fitted before it is placed, since its bottom edge then sets the widget's height.
    nameLabel->fitWidth(avatarView_->width());
    placeBelow(nameLabel, avatarView_, 2);
    setSize(avatarView_->width(), nameLabel->bottom());
}

void NamedAvatar::show(std::shared_ptr<UserData> user, bool isShowStatus, bool noBorder) {
    avatarView_->show(user, isShowStatus, false, noBorder);
    userData = std::move(user);
    nameLabel->setText(userData->getShortName());
    onResize();
}

} // namespace zoltary
