/*
 * Collects a duration from four number fields and sends it as a ban or a chat ban. A call of show
 * stores only the target user and the kind of ban; confirm later reads the fields, adds them up in
 * seconds and picks the command by the stored kind. The owner adds the selector to its parent and
 * places it, while confirm removes it again.
 */
#include "gameui/lobbyscene/profileWindow/BanTimeSelector.h"

#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ProfileCommands.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <limits>

namespace zoltary {
namespace {

struct Unit {
    const char* label;
    const char* symbol;
    int64_t seconds;
};

// Row by row these belong to the input fields, so the order and the number of entries must match
// inputs_.
constexpr Unit UNITS[]{
    {"Days", "/d", 86'400}, {"Hours", "/h", 3'600}, {"Minutes", "/m", 60}, {"Seconds", "/s", 1}};
constexpr int64_t LONGEST = std::numeric_limits<int32_t>::max();

constexpr double TEXT_SIZE = 17;
constexpr uint32_t TEXT_COLOR = 0x404040;
constexpr double LABEL_X = 20;
constexpr double DASH_X = 96;
/// Of the first row. Its unit ends before the close button.
constexpr Rect INPUT_BOX{110, 22, 72, 22};
constexpr double ROW_PITCH = 26;

int64_t numberOf(const std::string& digits) {
    int64_t number = 0;
    // The limit is applied after each digit, so even a very long text can't overflow the 64-bit
    // product. An empty text gives 0.
    for (const char digit : digits)
        number = std::min(LONGEST, number * 10 + (digit - '0'));
    return number;
}

std::shared_ptr<TextField> createInput() {
    auto input = make<TextField>();
    input->applyFormat(boldFormat(TEXT_SIZE, TEXT_COLOR));
    input->setInput(true);
    // numberOf subtracts '0' from each character unchecked and so relies on this restriction.
    input->setRestrict("0-9");
    input->setBackground(0xFFFFFF);
    input->setBorder(0xB9A77C);
    input->setSize(INPUT_BOX.width, INPUT_BOX.height);
    input->setText("0");
    return input;
}

} // namespace

void BanTimeSelector::createChildren() {
    setSize(250, 165);
    addChild(createSymbol("settings_window_bg", width(), height()));
    for (size_t row = 0; row < inputs_.size(); ++row) {
        const double y = INPUT_BOX.y + ROW_PITCH * static_cast<double>(row);
        addChild(fixedLabel(UNITS[row].label, TEXT_SIZE, TEXT_COLOR))->setPosition(LABEL_X, y);
        addChild(fixedLabel("-", TEXT_SIZE, TEXT_COLOR))->setPosition(DASH_X, y);
        inputs_[row] = addChild(createInput());
        inputs_[row]->setPosition(INPUT_BOX.x, y);
        placeRightOf(addChild(fixedLabel(UNITS[row].symbol, TEXT_SIZE, TEXT_COLOR)), inputs_[row], 1, 0);
    }
    const auto okButton =
        addComponent(make<SpriteButton>("button_small_bg", "OK", boldFormat(TEXT_SIZE, TEXT_COLOR)));
    placeIn(okButton, {0, 0, width() - 7, height() - 8}, Anchor::BOTTOM_RIGHT);
    onPress(okButton, {this, &BanTimeSelector::confirm});
    addCloseButton(*this);
}

void BanTimeSelector::show(int32_t userId, Command command) {
    userId_ = userId;
    command_ = command;
}

int32_t BanTimeSelector::duration() const {
    // One day, 2 hours and 30 minutes give 86,400 + 7,200 + 1,800 = 95,400.
    int64_t seconds = 0;
    for (size_t row = 0; row < inputs_.size(); ++row)
        seconds += numberOf(inputs_[row]->text()) * UNITS[row].seconds;
    // Limited before the cast: 30,000 days are 2,592,000,000 seconds, which an int32_t can't hold,
    // and become 2,147,483,647.
    return static_cast<int32_t>(std::min(seconds, LONGEST));
}

void BanTimeSelector::confirm() {
    removeFromParent();
    const int32_t seconds = duration();
    // With all fields at zero, OK just closes the selector.
    if (seconds <= 0)
        return;
    if (command_ == Command::Ban)
        CommandsManager::execute<BanCommand>(userId_, seconds);
    else
        CommandsManager::execute<BanChatCommand>(userId_, seconds);
}

} // namespace zoltary
