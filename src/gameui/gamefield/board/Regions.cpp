/*
 * Writes fixed captions inside the ring, the horizontal ones as single text fields and the
 * vertical ones as stacks of one-letter fields. All share one white bold format, and each position
 * is the top left corner of its caption. Nothing here reacts to the mouse.
 */
#include "gameui/gamefield/board/Regions.h"

#include "platform/text/Utf.h"
#include "ui/text/Label.h"

namespace zoltary {

namespace {

struct Caption {
    const char* text;
    Point position;
};

constexpr Caption LINES[] = {
    {"A   K       D   E   N   İ   Z", {140, 106}},
    {"E            G             E", {435, 106}},
    {"A   N   A   D   O   L   U", {140, 626}},
    {"M A R M A R A", {500, 626}},
};

constexpr Caption COLUMNS[] = {
    {"İÇ ANADOLU", {109, 140}},
    {"GÜNEY DOĞU", {109, 410}},
    {"KARA DENİZ", {635, 140}},
    {"BAŞKENT", {635, 475}},
};

constexpr double CAPTION_SIZE = 18;
/// The room between the tiles and the chat panel, on whose middle the letters of a column stand.
constexpr double COLUMN_WIDTH = 17;

} // namespace

void HorisontalText::show(const std::string& text, const TextFormat& format) {
    setTouchable(false);
    setCacheAsBitmap(true);
    double top = 0;
    // Counting in UTF-16 units keeps the Turkish letters whole: "İÇ ANADOLU" has 10 units but 12
    // bytes in UTF-8.
    for (size_t index = 0; index < utf16Length(text); ++index) {
        const auto letter = addChild(make<TextField>(utf16Substring(text, index, 1), format));
        // Centres each letter by its own width: one 9 wide starts at 4, and one 19 wide at -1.
        letter->setPosition((COLUMN_WIDTH - letter->width()) / 2, top);
        top += letter->textHeight() - 1;
    }
}

void Regions::createChildren() {
    setMouseInteraction(false);
    const TextFormat format = boldFormat(CAPTION_SIZE, 0xFFFFFF);
    for (const auto& [text, position] : LINES)
        addChild(make<TextField>(text, format))->setPosition(position);
    for (const auto& [text, position] : COLUMNS) {
        const auto column = addChild(make<HorisontalText>());
        column->show(text, format);
        column->setPosition(position);
    }
}

} // namespace zoltary
