/*
 * Draws one seat and keeps its label and name in step with the seat's model. The moderator watches
 * the sitter and calls showSitter, which picks the busy or the free state. A press only sends an
 * event; deciding who may sit is left to the listener.
 */
#include "gameui/lobbyscene/table/TableButton.h"

#include "core/datavalue/Moderator.h"
#include "tenura/lobby/SittingPlaceModel.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"

namespace zoltary {

namespace {

/// Any wider, and the name of a side seat would leave its table.
constexpr double NAME_WIDTH = 62;

std::shared_ptr<Style> seatStyle(int32_t index) {
    return Style::of({"background=@res/tenura/ui/lobby/table/player/" + std::to_string(index) + ".png",
                      "textSize=12", std::string("font=") + Font::STANDART_BOLD, "textColor=0x414042",
                      "disableTextColor=0xA6A8AB", "textAlign=center"});
}

} // namespace

TableButton::TableButton(int32_t sittingPlaceIndex) : BgButton(seatStyle(sittingPlaceIndex), "") {}

void TableButton::initialize() {
    BgButton::initialize();
    nameLabel_ = addChild(boldLabel("", 12, 0xFFFFFF, outlineGlow()));
    // The strip is centred under the button and starts 2 above its lower edge. On a button 80 wide
    // it would begin at x = 9.
    nameLabel_->keepIn({(width() - NAME_WIDTH) / 2, height() - 2, NAME_WIDTH, 0}, Anchor::TOP);
    // No model is bound yet, so the seat starts out free.
    sitUp();

    moderator_ = make<Moderator>();
    moderator_->bind({this, &TableButton::showSitter}, "sittingPlayer");
    onPress(*this, {this, [this] { dispatchEvent(Event(SELECT, /*bubbles*/ true)); }});
}

void TableButton::setModel(SittingPlaceModel& seat) {
    // Set before showSitter runs, because that reads the sitter through this link.
    sittingPlaceModel = &seat;
    moderator_->setModel(seat);
    showSitter();
}

void TableButton::showSitter() {
    if (const UserData* sitter = sittingPlaceModel->sittingPlayer())
        sitDown(sitter->getShortName());
    else
        sitUp();
}

void TableButton::sitDown(const std::string& name) {
    selected = true;
    nameLabel_->setText(name);
    nameLabel_->setVisible(true);
    setLabel(textKey("lobbyTableSittingPlaceBusyState"));
    // The new label may differ in length, so it is placed again.
    relayout();
}

void TableButton::sitUp() {
    selected = false;
    nameLabel_->setText({});
    nameLabel_->setVisible(false);
    setLabel(textKey("lobbyTableSittingPlaceFreeState"));
    relayout();
}

} // namespace zoltary
