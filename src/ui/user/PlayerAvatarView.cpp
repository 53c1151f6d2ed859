/*
 * Combines a user's photo with a frame, status icons and a letter sign. show() stores the user and
 * the options, then refreshes the parts; bus events later repeat the same refreshes for the stored
 * user. The photo takes another path: show() only clears an outdated one, and update() fills it in
 * as soon as the user has a bitmap that is not empty.
 */
#include "ui/user/PlayerAvatarView.h"

#include "core/broadcasting/Bus.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/user/UserData.h"
#include "ui/components/Chores.h"
#include "ui/components/Placement.h"

namespace zoltary {

void PlayerAvatarView::createChildren() {
    avatar = addComponent(make<UIComponent>());
    avatar->setSize(PHOTO_SIZE, PHOTO_SIZE);
    // A user without a photo can be pressed too.
    avatar->graphics().fillRect(avatar->area(), {0, 0});
    photo = avatar->addChild(make<Bitmap>());
    vipFrame = addChild(createPicture("res/tenura/ui/lobby/header/vip.png"));
    vipFrame->setVisible(false);
    playerStatusPanel = addComponent(make<PlayerStatusPanel>());
    // Made here but not added; checkLetterIcon() puts it in and takes it out as the unread count
    // demands.
    letterBox = make<LetterIcon>();
}

void PlayerAvatarView::initialize() {
    setMouseEnabled(false);
    describe("game", "updateUserInfo", {this, &PlayerAvatarView::refreshFrame});
}

void PlayerAvatarView::layoutChildren() {
    UIComponent::layoutChildren();
    letterBox->setPosition(14, 10);
    centreIn(vipFrame, {0, 0, PHOTO_SIZE, PHOTO_SIZE});
    // The frame sets the size even while it is hidden, so the widget measures the same for users
    // with and without VIP.
    setSize(vipFrame->right(), vipFrame->bottom());
    // The icons stand on the photo's lower edge: a panel 20 high goes to y = 68.
    playerStatusPanel->setPosition(0, PHOTO_SIZE - playerStatusPanel->height());
}

void PlayerAvatarView::show(std::shared_ptr<UserData> user, bool isShowStatus, bool isShowLetterBox,
                            bool noBorder) {
    if (!user)
        throwAbsent(typeid(UserData));
    // The lobby header shows its user again at every change of the account; the photo must not blink then.
    if (user != userData || user->photo != photo->bitmapData())
        photo->setBitmapData(nullptr);
    // Stored before the refreshes below, which read these fields.
    userData = std::move(user);
    isShowLetterBox_ = isShowLetterBox;
    noBorder_ = noBorder;

    playerStatusPanel->setVisible(isShowStatus);
    playerStatusPanel->show(userData);
    if (isShowLetterBox)
        describe("game", "unreadMessagesCountUpdate", {this, &PlayerAvatarView::checkLetterIcon});
    else
        undescribe("game", "unreadMessagesCountUpdate", {this, &PlayerAvatarView::checkLetterIcon});
    checkLetterIcon();
    refreshFrame();
}

void PlayerAvatarView::refreshFrame() {
    // The bus may announce a change before the first show().
    if (!userData)
        return;
    vipFrame->setVisible(userData->vipActive && !noBorder_);
    onResize();
}

void PlayerAvatarView::checkLetterIcon() {
    if (!isShowLetterBox_ || OfflineMessagesModel::isntance().inbox.unreadMessagesCount <= 0)
        return removeComponent(letterBox);
    // The icon's timer starts on its arrival on the stage, so init() has to come before
    // addComponent().
    letterBox->init();
    if (!contains(letterBox))
        addComponent(letterBox);
}

void PlayerAvatarView::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    // Once a bitmap is set, this returns at once, so the photo is assigned a single time until
    // show() clears it.
    if (photo->bitmapData() || !userData || !userData->photo || userData->photo->rect().isEmpty())
        return;
    photo->setBitmapData(userData->photo);
    // Each axis has its own factor, so the photo fills the square without keeping its proportions:
    // 176 by 44 is scaled by 0.5 and 2.
    photo->setScale(PHOTO_SIZE / userData->photo->width(), PHOTO_SIZE / userData->photo->height());
}

void PlayerAvatarView::destroy() {
    UIComponent::destroy();
    undescribe("game", "updateUserInfo", {this, &PlayerAvatarView::refreshFrame});
    undescribe("game", "unreadMessagesCountUpdate", {this, &PlayerAvatarView::checkLetterIcon});
}

} // namespace zoltary
