/*
 * Draws one slot of a top list: photo, frame, level badge and short name. Passing a user to show()
 * subscribes the slot to that user's own update event, and each such event runs fill() again over
 * the same record. Photos are also compared in update(), so a replaced picture appears without an
 * event.
 */
#include "gameui/lobbyscene/footerPanel/FooterUserView.h"

#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"
#include "ui/effects/OverEffect.h"

namespace zoltary {

namespace {

constexpr double INSET = 2;
constexpr double NAME_HEIGHT = 18;
/// How far a name may reach into the gap on either side of its slot.
constexpr double NAME_OVERHANG = 10;

} // namespace

void FooterLevelIcon::createChildren() {
    const auto badge = addChild(createPicture("res/tenura/ui/lobby/footer/icons/level.png"));
    setSize(badge->width(), badge->height());
    level_ = addChild(fixedLabel("", 12, 0x3A2408));
    level_->keepIn(area());
}

void FooterLevelIcon::show(const UserData& user) {
    level_->setText(std::to_string(user.level));
}

void FooterLevelIcon::clear() {
    level_->setText({});
}

void FooterUserView::createChildren() {
    setMouseChildren(false);
    setEffect(make<OverEffect>());
    photo_ = addChild(make<Bitmap>());
    photo_->setPosition(INSET, INSET);
    frame_ = addChild(createPicture("res/tenura/ui/lobby/footer/frame.png"));
    vipFrame_ = addChild(createPicture("res/tenura/ui/lobby/footer/vip.png"));
    levelIcon_ = addComponent(make<FooterLevelIcon>());
    placeIn(levelIcon_, frame_->bounds(), Anchor::BOTTOM_RIGHT, INSET);

    setSize(frame_->width(), frame_->height() + INSET + NAME_HEIGHT);
    name_ = addChild(boldLabel("", 13, 0xFFFFFF));
    // The box starts 10 left of the slot and is 20 wider, so a long name may run into both gaps.
    name_->keepIn({-NAME_OVERHANG, height() - NAME_HEIGHT, width() + 2 * NAME_OVERHANG, NAME_HEIGHT});
    setVisible(false);
}

void FooterUserView::show(std::shared_ptr<UserData> user) {
    // Subscribing and unsubscribing use the same handler. The old subscription must go before
    // user_ is replaced, because the event type is built from the old user's id.
    const Handler onUserChange{this, &FooterUserView::fill};
    if (user_)
        undescribe("game", updateUserEventType(user_->userId), onUserChange);
    user_ = std::move(user);
    setVisible(user_ != nullptr);
    if (!user_)
        return levelIcon_->clear();
    describe("game", updateUserEventType(user_->userId), onUserChange);
    fill();
}

void FooterUserView::fill() {
    name_->setText(user_->getShortName());
    levelIcon_->show(*user_);
    frame_->setVisible(!user_->vipActive);
    vipFrame_->setVisible(user_->vipActive);
    showPhoto();
}

void FooterUserView::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    if (user_ && user_->photo != photo_->bitmapData())
        showPhoto();
}

void FooterUserView::showPhoto() {
    const auto& picture = user_->photo;
    // A picture without a size would give a division by zero below. The bitmap stays null for it,
    // so update() finds a difference and tries again.
    if (!picture || picture->rect().isEmpty())
        return photo_->setBitmapData(nullptr);
    const Rect room = inset(frame_->bounds(), INSET);
    photo_->setBitmapData(picture);
    // Each axis has its own scale: a 50 by 100 picture in a 60 by 60 room gets 1.2 and 0.6.
    photo_->setScale(room.width / picture->width(), room.height / picture->height());
}

} // namespace zoltary
