/*
 * Draws one player's card and keeps it in step with the player's data by polling. construct()
 * builds the picture and the texts, then registers refresh() for every frame; refresh() compares
 * the data with what was last shown and sets a text only where they differ. The turn border and
 * the selection glow are switched from outside. destroy() has to be called to end the polling,
 * since it takes the frame listener off again.
 */
#include "gameui/gamefield/playerCards/PlayerCard.h"

#include "platform/time/Clock.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/gamefield/Field.h"
#include "tenura/player/PlayerData.h"
#include "ui/Toolkit.h"
#include "ui/effects/FieldAnimController.h"
#include "ui/user/PlayerAvatarView.h"

#include <utility>

namespace zoltary {
namespace {

constexpr Rect CARD{0, 0, PlayerCard::SIZE.width, PlayerCard::SIZE.height};
// Centred across the card: (77 - 66) / 2 leaves 5.5 on either side.
constexpr Rect SQUARE{(CARD.width - 66) / 2, 5, 66, 66};
/// The square, and the name below it.
constexpr Rect BADGE{SQUARE.x, SQUARE.y, SQUARE.width, 77};
// Reaches from 76 to 125, so it ends 2 above the card's lower edge.
constexpr Rect TEXT_PLATE{SQUARE.x, 76, SQUARE.width, 49};
constexpr double CORNER = 4;
constexpr double ANIM_REACH = 10;
constexpr int32_t ENDLESS = 999'999'999;
constexpr double AVATAR_SCALE = 19.0 / 27;
constexpr double TEXTS_TOP = 70;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t PLATE_COLOR = 0x003B4E;
constexpr uint32_t ACCENT = 0xFCB23B;
constexpr uint32_t LOST_RED = 0x990000;
constexpr GlowFilter OFFERED{.color = 0xFF0000, .blurX = 4, .strength = 3};

// The summed capital price of the fields the player owns, 0 if he owns none. It is worked out anew
// on each call, so a change in a field's price shows without any event.
int32_t capitalOf(const PlayerData& player) {
    int32_t capital = 0;
    for (const Field* field : player.ownFields)
        capital += field->capitalPrice();
    return capital;
}

} // namespace

PlayerCard::PlayerCard(PlayerData& playerData, bool isMyProfile)
    : playerData(&playerData), isMyProfile_(isMyProfile) {}

void PlayerCard::construct() {
    setCacheAsBitmap(true);
    graphics().fillRoundRect(CARD, CORNER, {WHITE, 0.1}, {1, playerData->playerColor});
    addPicture();
    addTexts();
    // Fills in the real values before the first frame event arrives. It needs the picture and the
    // texts, which it uses without a test.
    refresh();
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, &PlayerCard::refresh});
}

void PlayerCard::addPicture() {
    // Created here but not added: the border counts as shown only while it has a parent.
    anim_ = make<FieldAnimController>(false, ENDLESS);
    // A negative inset widens the square by 10 on each side, to 86 by 86 at (-4.5, -5), so the
    // border runs outside the picture.
    const Rect border = inset(SQUARE, -ANIM_REACH);
    anim_->anim->setSize(border.width, border.height);
    anim_->setPosition(border.x, border.y);
    anim_->setTouchable(false);

    // The plate keeps the running border and the glow of an offered card from behind the texts.
    Graphics& ground = addChild(make<Sprite>())->graphics();
    ground.fillRoundRect(TEXT_PLATE, CORNER, PLATE_COLOR);
    ground.fillRoundRect(BADGE, CORNER / 2, playerData->playerColor, {0.6, WHITE, 0.7});

    playerAvatar_ = addChild(make<PlayerAvatarView>());
    playerAvatar_->show(playerData->userData, true, isMyProfile_);
    playerAvatar_->playerStatusPanel->setTouchable(false);
    playerAvatar_->setScale(AVATAR_SCALE);
    // Half of what the scaled photo leaves free in the square, which centres it with an even rim.
    const double rim = (SQUARE.width - PlayerAvatarView::PHOTO_SIZE * AVATAR_SCALE) / 2;
    playerAvatar_->setPosition(SQUARE.x + rim, SQUARE.y + rim);
    onPress(playerAvatar_, {this, &PlayerCard::showProfile});
}

void PlayerCard::addTexts() {
    // A line is as high in every font, so the stack holds through a change of language.
    double top = TEXTS_TOP;
    // Adds a line at the current top and moves the top down by its height, so the order of the
    // calls below is the order on the card.
    const auto addLine = [&](const std::shared_ptr<Label>& line) {
        const double lineHeight = line->textHeight();
        addChild(line)->keepIn({SQUARE.x, top, SQUARE.width, lineHeight});
        top += lineHeight;
        return line;
    };
    nameText_ = addLine(boldLabel("-", 10, WHITE, outlineGlow()));
    addLine(boldLabel(textKey("playerCardMoney"), 8, ACCENT));
    moneyInfo_ = addLine(fixedLabel("0", 10, WHITE));
    addLine(boldLabel(textKey("playerCardCapital"), 8, ACCENT));
    capitalInfo_ = addLine(fixedLabel("0", 10, WHITE));
}

void PlayerCard::refresh() {
    // With the link empty there is nothing left to read.
    if (!playerData)
        return;
    const PlayerData& player = *playerData;
    if (anim_->parent())
        anim_->update();
    if (const std::string name = player.getShortName(); name != nameText_->text())
        nameText_->setText(name);
    // exchange stores the new value and returns the old one, so one step both compares and
    // remembers. With 500 shown and 700 in the data it returns 500, which differs, and the text is
    // set. The initial 0 agrees with the "0" the label is made with.
    if (std::exchange(currentMoney_, player.money) != player.money)
        moneyInfo_->setText(moneyText(currentMoney_));
    if (const int32_t capital = capitalOf(player); std::exchange(currentCapital_, capital) != capital)
        capitalInfo_->setText(moneyText(capital));
    // leavedState_ makes this happen once; without it each frame would add another overlay.
    if (player.leaved && !leavedState_)
        onLeave();
    playerAvatar_->update();
}

void PlayerCard::onLeave() {
    leavedState_ = true;
    const auto overlay = addChild(make<Sprite>());
    overlay->setTouchable(false);
    overlay->graphics().fillRoundRect(CARD, CORNER, {0x000000, 0.6}, {3, LOST_RED});

    const auto stamp = boldLabel(textKey("losePlayerIndicator"), 25, LOST_RED, outlineGlow(WHITE));
    // Turned by 66 degrees, the stamp runs mostly down the card, so its length is measured against
    // the height: 127 - 12 = 115.
    stamp->fitWidth(CARD.height - 12);
    stamp->setRotation(66);
    centreIn(overlay->addChild(stamp), CARD);
}

void PlayerCard::showAnim() {
    // Index 0 puts the border behind everything else on the card. The test keeps a repeated call
    // from adding it again.
    if (!anim_->parent())
        addChildAt(anim_, 0);
}

void PlayerCard::hideAnim() {
    anim_->removeFromParent();
}

void PlayerCard::setSelected(bool selected) {
    // The filter is also the state: selected() only asks whether there are any filters, so another
    // filter on the card would make it count as offered.
    setFilters(selected ? Filters{OFFERED} : Filters{});
}

void PlayerCard::showProfile(const Event& press) {
    // The press must not pick the player as well.
    press.stopPropagation();
    broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, playerData->userData));
}

void PlayerCard::destroy() {
    // Names the same object and method as the registration in construct().
    Clock::instance().removeEventListener(Clock::ENTER_FRAME, {this, &PlayerCard::refresh});
    playerAvatar_->destroy();
    removeFromParent();
}

} // namespace zoltary
