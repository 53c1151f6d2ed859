/*
 * Builds the box the end-of-game pop-ups share and lays it out over a dimmed layer. Derived
 * classes call createChildren first, then add their content and, if the user may back out, the
 * other buttons. On each layout the header and the button row are placed first, since the space
 * left for content is measured from them.
 */
#include "gameui/gamefield/gamePopUps/GamePopup.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double HEADER_TOP = 24;
constexpr double HEADER_HEIGHT = 40;
/// Keeps the header, and an icon in front of it, clear of the close button.
constexpr double HEADER_MARGIN = 75;
constexpr double TEXT_MARGIN = 40;
constexpr double BUTTON_GAP = 30;
constexpr double BOTTOM_MARGIN = 28;

} // namespace

void GamePopup::describeClass(ClassBuilder<GamePopup>& type) {
    type.injected(&GamePopup::connectionManager).injected(&GamePopup::leaveGamePacket, "leaveGamePacket");
}

void GamePopup::createChildren() {
    // Fills the two links registered in describeClass, which sendLeavePacket dereferences without
    // a test.
    inject(*this);
    drawDimLayer(*this, look_.dimming);
    const auto background = addChild(createPicture("res/tenura/ui/game/lose_popup/background.png"));
    addChild(createPicture("res/tenura/ui/game/lose_popup/background_2.png"));
    // The box takes the size of its background picture. This has to come before the header and any
    // paragraph, as their widths are worked out from width().
    setSize(background->width(), background->height());

    headerText_ = addChild(boldLabel(textKey(look_.headerKey), 24, TEXT_COLOR));
    headerText_->fitWidth(width() - 2 * HEADER_MARGIN);
    addButton("okButton", "alertOkButton", {this, &GamePopup::confirm});
}

void GamePopup::addWaysOut() {
    addButton("noButton", "alertCancelButton", {this, &GamePopup::close});
    addCloseButton(*this);
}

void GamePopup::addButton(const char* symbol, std::string_view key, Handler handler) {
    const auto button = addComponent(make<SpriteButton>(symbol, textKey(key), boldFormat(18, 0xFFFFFF)));
    button->setScale(look_.buttonScale);
    onPress(button, std::move(handler));
    buttons_.push_back(button);
}

std::shared_ptr<Label> GamePopup::addParagraph(std::string_view key, double size, double maxHeight) {
    auto paragraph = addChild(boldLabel(textKey(key), size, TEXT_COLOR));
    paragraph->wrapIn(width() - 2 * TEXT_MARGIN, maxHeight, TextAlign::Center);
    return paragraph;
}

void GamePopup::layoutChildren() {
    UIComponent::layoutChildren();
    centreIn(headerText_, {0, HEADER_TOP, width(), HEADER_HEIGHT});
    placeRow({buttons_.begin(), buttons_.end()}, BUTTON_GAP, inset(area(), BOTTOM_MARGIN), Anchor::BOTTOM);
}

// Only meaningful once the buttons have been placed, because the lower edge is the first button's
// y. With a button at y 200, the body starts at 24 + 40 = 64 and is 136 high.
Rect GamePopup::body() const {
    const double top = HEADER_TOP + HEADER_HEIGHT;
    return {0, top, width(), buttons_.front()->y() - top};
}

void GamePopup::confirm() {
    close();
    broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
    sendLeavePacket();
}

void GamePopup::sendLeavePacket() {
    connectionManager->send(*leaveGamePacket);
}

} // namespace zoltary
