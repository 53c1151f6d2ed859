/*
 * Presents a user's picture, name, level and balances, with buttons to write to him, befriend him
 * or ban him. A call of show copies the user's values into the controls, decides which of them are
 * visible and then has the row laid out anew, because the space for the name depends on the
 * visible buttons. The friend button's state and the moderator's rights come from the local user,
 * the remaining values from the shown one. Both ban buttons open the same dialog, which sends the
 * command itself.
 */
#include "gameui/lobbyscene/profileWindow/PlayerInfoTopPanel.h"

#include "gameui/dialogs/BgProgress.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ProfileCommands.h"
#include "tenura/user/Ranks.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/BgButton.h"
#include "ui/controls/TallButton.h"
#include "ui/text/Text.h"
#include "ui/user/PlayerAvatarView.h"
#include "ui/user/StatusPanel.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr Point PICTURE{18, 16};
/// The name at its left and the buttons at its right; it ends before the window's close button.
constexpr Rect TOP_ROW{118, 12, 536, 52};
constexpr Rect LEVEL_ROW{116, 72, 146, 34};
constexpr Rect STATUS_ROW{282, 72, 404, 34};
constexpr double BUTTON_GAP = 5;
constexpr double STATUS_GAP = 14;
constexpr uint32_t BUTTON_TEXT_COLOR = 0x3F3F3F;

std::shared_ptr<StatusPanel> createMoneyPanel(const std::string& icon) {
    auto panel = make<StatusPanel>(icon, "", 0);
    panel->formatFunction = TextUtils::formatToMoney;
    return panel;
}

// Leaves hidden nodes out of a row, so that they take up no space and no gap in it.
std::vector<NodeRef> visibleOf(std::vector<NodeRef> nodes) {
    std::erase_if(nodes, [](NodeRef node) { return !node->visible(); });
    return nodes;
}

// Shrinks but doesn't enlarge: a text 200 wide gets scale 0.75 for a width of 150, while one 100
// wide stays at 1.
void shrinkToWidth(Text& text, double width) {
    text.setScale(std::min(1.0, width / text.width()));
}

} // namespace

void PlayerInfoTopPanel::createChildren() {
    picture_ = addComponent(make<PlayerAvatarView>());
    picture_->setPosition(PICTURE);
    name_ = addComponent(make<Text>(styles().getStyle("nickNameText")));
    createLevel();
    energyPanel_ = addComponent(make<StatusPanel>("iconEnergy", "", 0));
    moneyPanel_ = addComponent(createMoneyPanel("iconML"));
    goldPanel_ = addComponent(createMoneyPanel("iconCoins"));
    createButtons();
    // Stays outside the panel until a ban button is pressed.
    banTimeInput_ = make<BanTimeSelector>();
}

void PlayerInfoTopPanel::createLevel() {
    levelBar_ = addComponent(
        make<BgProgress>(Style::of({"background=@res/tenura/ui/lobby/header/level_progress_background.png",
                                    "progress=@res/tenura/ui/lobby/header/level_progress.png"})));
    placeIn(levelBar_, LEVEL_ROW, Anchor::BOTTOM_RIGHT, 3);
    levelBadge_ = addComponent(make<BgButton>(
        Style::of({"background=@res/tenura/ui/lobby/header/level_icon_background.png", "textSize=12.5",
                   "font=Trebuchet MS Bold_v", "textColor=0x0", "textAlign=center"})));
    // The badge only displays the level, so it must not react as a button.
    levelBadge_->setDisabled(true);
    placeIn(levelBadge_, LEVEL_ROW, Anchor::LEFT);
    levelTitle_ = addComponent(make<Text>(styles().getStyle("levelRankText")));
}

void PlayerInfoTopPanel::createButtons() {
    const auto add = [this](Caption label, double size) {
        return addComponent(tallButton(std::move(label), boldFormat(size, BUTTON_TEXT_COLOR), 0.8));
    };
    sendMessageButton = add(textKey("profileWindowSendMessageButton"), 12);
    addFriendButton_ = add(textKey("addFriendLabel"), 12);
    banButton_ = add("BAN", 16);
    banChatButton_ = add("BAN CHAT", 16);
}

void PlayerInfoTopPanel::initialize() {
    using enum BanTimeSelector::Command;
    onPress(addFriendButton_, {this, &PlayerInfoTopPanel::toggleFriend});
    onPress(banButton_, {this, [this] { openBanDialog(*banButton_, Ban); }});
    onPress(banChatButton_, {this, [this] { openBanDialog(*banChatButton_, BanChat); }});
    onLocaleChange({this, &PlayerInfoTopPanel::showLevelTitle});
}

// Places the buttons first, because the name gets what they leave: with 300 taken by buttons, 536
// - 300 - 5 = 231 remain. Texts are scaled before they are placed, since their position depends on
// the scaled size.
void PlayerInfoTopPanel::layoutChildren() {
    UIComponent::layoutChildren();
    const auto buttons = visibleOf({sendMessageButton, addFriendButton_, banButton_, banChatButton_});
    const double buttonsWidth =
        buttons.empty() ? 0 : placeRow(buttons, BUTTON_GAP, TOP_ROW, Anchor::RIGHT).width;
    shrinkToWidth(*name_, TOP_ROW.width - buttonsWidth - BUTTON_GAP);
    placeIn(name_, TOP_ROW, Anchor::LEFT);

    shrinkToWidth(*levelTitle_, levelBar_->width());
    placeAbove(levelTitle_, levelBar_);
    placeRow(visibleOf({energyPanel_, moneyPanel_, goldPanel_}), STATUS_GAP, STATUS_ROW, Anchor::LEFT);
}

void PlayerInfoTopPanel::show(std::shared_ptr<UserData> userData, bool isMyPage) {
    // A dialog left open would ban the user who was shown before.
    if (userData != userData_)
        removeComponent(banTimeInput_);
    userData_ = std::move(userData);
    const UserData& user = *userData_;

    picture_->show(userData_, isMyPage, isMyPage);
    name_->setText(user.getShortName());
    levelBadge_->setLabel(std::to_string(user.level));
    levelBadge_->relayout();
    // The cast keeps the fraction: 50 of 200 gives 0.25, where integers would give 0. A level
    // without a required amount shows an empty bar, and experience beyond the amount a full one.
    const double gained =
        user.exp_to_level > 0 ? static_cast<double>(user.current_exp) / user.exp_to_level : 0;
    levelBar_->setProgress(std::clamp(gained, 0.0, 1.0));
    energyPanel_->setValue(user.energy);
    moneyPanel_->setValue(user.money_game);
    goldPanel_->setValue(user.money_real);
    setHaveInFriend(containsFriend(user.userId));

    // Energy and gold are shown to their owner alone; the money panel stays visible for everyone.
    energyPanel_->setVisible(isMyPage);
    goldPanel_->setVisible(isMyPage);
    sendMessageButton->setVisible(!isMyPage);
    addFriendButton_->setVisible(!isMyPage);
    // These are the rights of the local user, not of the one shown, so a moderator sees the ban
    // buttons on his own page too.
    const bool isModerator = userDataManager_->localUser().rightsLevel > 0;
    banButton_->setVisible(isModerator);
    banChatButton_->setVisible(isModerator);
    // Comes last, because the layout it asks for depends on the texts and visibilities set above.
    showLevelTitle();
}

void PlayerInfoTopPanel::showLevelTitle() {
    // A language change can come before the first show. The layout is renewed even then, as the
    // button captions may have changed their widths.
    if (userData_)
        levelTitle_->setText(Ranks::title(userData_->level));
    onResize();
}

bool PlayerInfoTopPanel::containsFriend(int32_t userId) const {
    return userDataManager_->localUser().hasFriend(userId);
}

void PlayerInfoTopPanel::setHaveInFriend(bool isHaveInFriend) {
    isHaveInFriend_ = isHaveInFriend;
    addFriendButton_->setLabel(textKey(isHaveInFriend ? "removeFriendLabel" : "addFriendLabel"));
}

// One command serves for adding and removing. The caption flips at once, without an answer from
// the server; the next show takes the state from the local user's friends again.
void PlayerInfoTopPanel::toggleFriend() {
    CommandsManager::execute<AddFriendCommand>(userData_->userId);
    setHaveInFriend(!isHaveInFriend_);
}

void PlayerInfoTopPanel::openBanDialog(SpriteButton& button, BanTimeSelector::Command command) {
    // Pressing the other ban button while the dialog is open gives the same dialog the other
    // command.
    addComponent(banTimeInput_)->show(userData_->userId, command);
    // Below the row, so that it stays on the screen and leaves the other ban button in reach.
    banTimeInput_->setPosition(button.x() - banTimeInput_->width() / 2, button.bottom() + BUTTON_GAP);
}

} // namespace zoltary
