#include "gameui/lobbyscene/view/PlayerInfoPanel.h"

#include "core/ioc/Context.h"
#include "core/utils/DefaultDimension.h"
#include "gameui/dialogs/BgProgress.h"
#include "gameui/lobbyscene/view/EnergyTimer.h"
#include "gameui/lobbyscene/view/LobbyControlMenu.h"
#include "tenura/user/Ranks.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/text/Text.h"
#include "ui/user/PlayerAvatarView.h"
#include "ui/user/PlayerStatusPanel.h"
#include "ui/user/StatusPanel.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr double LEVEL_SCALE = 1.5;
constexpr double BAR_X = 25;
/// Where the rank title begins, clear of the star.
constexpr double RANK_X = 54;
constexpr double TIMER_X = 225;

/// Where each amount begins, and how wide it may grow before its number shrinks.
struct Slot {
    double x;
    double width;
};
constexpr Slot ENERGY{305, 100};
constexpr Slot GAME_MONEY{410, 190};
constexpr Slot GOLD{605, 150};

constexpr double PICTURE_SCALE = 1.5;
/// What the picture and the menu leave free of a margin that is too narrow for them.
constexpr double MARGIN_SPARE = 10;
/// A window with next to no margins must not scale them to nothing, or mirror them.
constexpr double NARROWEST_MARGIN = 40;

void placeInSlot(StatusPanel& panel, const Slot& slot, const Rect& strip) {
    panel.valueLabel->fitWidth(slot.width - panel.valueLabel->x());
    panel.setX(slot.x);
    centreY(panel, strip);
}

} // namespace

void PlayerInfoPanel::createChildren() {
    userDataManager_ = bean<UserDataManager>();
    setMouseEnabled(false);
    const auto background = addChild(createSymbol("top_panel_bg"));
    background->setTouchable(false);
    setSize(background->width(), background->height());

    addLevel();
    addAmounts();
    lobbyControlMenu = addComponent(make<LobbyControlMenu>());
    avatarView = addComponent(make<PlayerAvatarView>());
    playerStatusPanel = addComponent(make<PlayerStatusPanel>(userData_, /*isHideIcons*/ false));
}

void PlayerInfoPanel::addLevel() {
    experienceBar_ = addComponent(
        make<BgProgress>(Style::of({"background=@res/tenura/ui/lobby/header/level_progress_background.png",
                                    "progress=@res/tenura/ui/lobby/header/level_progress.png"})));
    experienceBar_->setScale(LEVEL_SCALE);
    experienceBar_->setX(BAR_X);
    centreY(experienceBar_, area());

    levelStar_ = addComponent(make<SpriteButton>("icon_star", "", boldFormat(14, 0x000000)));
    levelStar_->disabledColor = 0x000000;
    levelStar_->setDisabled(true);
    levelStar_->setScale(LEVEL_SCALE);
    centreIn(levelStar_, {BAR_X + 4, 0, 0, height() - 2});

    rankTitle_ = addComponent(make<Text>(styles().getStyle("levelRankText")));
    rankTitle_->setMouseInteraction(false);
    rankTitle_->setCacheAsBitmap(true);
}

void PlayerInfoPanel::addAmounts() {
    energyTimer_ = addComponent(make<EnergyTimer>(userDataManager_));
    energy_ = addComponent(make<StatusPanel>("iconEnergy", "energy", 0));
    gameMoney_ = addComponent(make<StatusPanel>("iconML", "money_game", 0));
    gold_ = addComponent(make<StatusPanel>("iconCoins", "money_real", 0));
    gameMoney_->formatFunction = gold_->formatFunction = TextUtils::formatToMoney;
    placeInSlot(*energy_, ENERGY, area());
    placeInSlot(*gameMoney_, GAME_MONEY, area());
    placeInSlot(*gold_, GOLD, area());
    energyTimer_->setPosition(TIMER_X, 4);
}

void PlayerInfoPanel::initialize() {
    describe("game", "updateUserInfo", {this, &PlayerInfoPanel::refresh});
    onLocaleChange({this, &PlayerInfoPanel::showRank});
    refresh();
}

void PlayerInfoPanel::refresh() {
    userData_ = userDataManager_->myUserData;
    const UserData& user = *userData_;
    playerStatusPanel->show(userData_);
    avatarView->show(userData_, /*isShowStatus*/ false, /*isShowLetterBox*/ true);
    levelStar_->setLabel(std::to_string(user.level));
    energy_->setValue(user.energy);
    gameMoney_->setValue(user.money_game);
    gold_->setValue(user.money_real);
    const double share =
        user.exp_to_level == 0 ? 0 : static_cast<double>(user.current_exp) / user.exp_to_level;
    experienceBar_->setProgress(std::clamp(share, 0.0, 1.0));
    showRank();
}

void PlayerInfoPanel::showRank() {
    rankTitle_->setText(Ranks::title(userData_->level));
    rankTitle_->setPosition(RANK_X, experienceBar_->y() - rankTitle_->height() - 1);
}

void PlayerInfoPanel::layoutChildren() {
    const double margin = std::max(DefaultDimension::bgDelta(), NARROWEST_MARGIN);
    placePicture(margin);
    placeMenu(margin);
}

void PlayerInfoPanel::placePicture(double margin) {
    const bool fits = avatarView->width() * PICTURE_SCALE <= margin;
    const double scale = fits ? PICTURE_SCALE : (margin - MARGIN_SPARE) / avatarView->width();
    avatarView->setScale(scale);
    avatarView->setPosition(-avatarView->width() * scale - (fits ? 20 : 4), 20);

    playerStatusPanel->setScale(scale - 0.1);
    playerStatusPanel->setPosition(avatarView->x() + 2 * scale, frameOf(avatarView).bottom() + 6);
}

void PlayerInfoPanel::placeMenu(double margin) {
    const double room = margin - MARGIN_SPARE;
    const bool fits = lobbyControlMenu->width() <= room;
    lobbyControlMenu->setScale(fits ? 1 : room / lobbyControlMenu->width());
    lobbyControlMenu->setPosition(fits ? Point{780, 20} : Point{765, 5});
}

} // namespace zoltary
