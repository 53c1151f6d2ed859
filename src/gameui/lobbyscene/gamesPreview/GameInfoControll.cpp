#include "gameui/lobbyscene/gamesPreview/GameInfoControll.h"

#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/Avatars.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/TallButton.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {
namespace {

constexpr int MOST_PLAYERS = 5;
constexpr double PICTURE_SCALE = 0.42;
/// With the room for the VIP frame.
constexpr double PICTURE_SIZE = (PlayerAvatarView::PHOTO_SIZE + 4) * PICTURE_SCALE;
constexpr double GAP = 5;

} // namespace

void GameInfoControll::createChildren() {
    setWidth(MOST_PLAYERS * (PICTURE_SIZE + GAP) + 3);
    const auto title =
        addChild(boldLabel(textKey("gameInfoText", gameInfoData.gameId), 15, 0xFFFFFF, textShadow()));
    title->setPosition(2, 2);
    title->fitWidth(width() - 4);

    const auto observeButton = addComponent(tallButton(textKey("observe")));
    placeBelow(observeButton, title, 0, 0);
    onPress(observeButton, {this, [this] { dispatchEvent(Event(SELECT, true)); }});

    // A table seats five at most, and the tile has room for five. The list comes from the server, so a longer
    // one would spread past the tile and take the frame loop with it.
    Point place{4, observeButton->bottom() + 4};
    const auto& players = gameInfoData.usersList;
    for (const int32_t userId : std::span(players).first(std::min<size_t>(players.size(), MOST_PLAYERS))) {
        addComponent(createPlayerPicture(userId))->setPosition(place);
        place.x += PICTURE_SIZE + GAP;
    }
    setHeight(place.y + PICTURE_SIZE + GAP);
    graphics().fillRoundRect(inset(area(), 0.5), 6, {0xFFFFFF, 0.08}, {1, 0xFFFFFF, 0.3});
}

std::shared_ptr<UIComponent> GameInfoControll::createPlayerPicture(int32_t userId) {
    const auto picture = make<PlayerAvatarView>();
    auto user = userDataManager_->findUser(userId);
    if (user) {
        onPress(picture,
                {this, [user] { broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, user)); }});
    } else {
        // The list carries only ids. A stranger gets the default avatar, and has no profile to open.
        user = make<UserData>(userId);
        user->photo = Avatars::instance().getAvatar(0);
    }
    picture->show(user, false, false);
    picture->setScale(PICTURE_SCALE);
    return picture;
}

} // namespace zoltary
