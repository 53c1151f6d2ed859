/*
 * Builds the sections of a field's card out of text lines, pictures and rent rows. A section takes
 * its width from the separator picture before its children are made, then uses its height as a
 * cursor: what is appended goes below that height and moves it down. Prices are read from the
 * field while the children are made, so a section shows the values of that moment. Ways and other
 * cities share the sections but get different lines.
 */
#include "gameui/gamefield/cardPreview/CardSections.h"

#include "core/fileSystem/IFS.h"
#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "tenura/config/Texts.h"
#include "tenura/gamefield/Field.h"
#include "ui/components/Chores.h"
#include "ui/components/Placement.h"
#include "ui/display/VectorImage.h"
#include "ui/text/Label.h"
#include "ui/text/TextUtils.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr double HEADER_SIZE = 12;
constexpr double HINT_SIZE = 11;
constexpr uint32_t HINT_COLOR = 0x999999;
constexpr double INFO_SIZE = 14;
constexpr uint32_t INFO_COLOR = 0xCCCCCC;
constexpr double INFO_OVERHANG = 14;
/// What the card has left below the header. A longer text is set smaller, so that none of it is cut off.
constexpr double INFO_HEIGHT = 200;
constexpr GlowFilter PICTURE_GLOW{.color = 0xFFFFFF, .alpha = 0.5, .blurX = 1.22};

constexpr double ROW_ORIGIN = 87;
constexpr double ROW_GAP = 2;
constexpr double ICON_GAP = 2;
/// By the row of the board.
constexpr const char* VEHICLES[] = {"car", "train", "seaway", "airplane"};

std::string pathOf(const std::string& name) {
    return "res/tenura/ui/game/card_preview/" + name + ".png";
}

std::string inWhite(int32_t amount) {
    return "<font color=\"#FFFFFF\">" + moneyText(amount) + "</font>";
}

std::shared_ptr<TextField> createHint(const std::string& markup, double maxWidth) {
    // The markup must be complete before the label is made, as the amount carries its own colour
    // while the words around it take the hint's colour.
    auto hint = boldLabel(ownMarkup(markup), HINT_SIZE, HINT_COLOR);
    hint->fitWidth(maxWidth);
    return hint;
}

std::shared_ptr<TextField> createPriceLine(std::string_view key, int32_t amount, double maxWidth) {
    return createHint(localized(key) + " " + inWhite(amount), maxWidth);
}

} // namespace

std::shared_ptr<Bitmap> createCardPicture(const std::string& name) {
    return createPicture(pathOf(name));
}

// Has to come before createChildren, where texts are fitted to this width and nodes are centred in
// it.
void CardSection::preinitialzie() {
    width_ = pictureData(pathOf("line"))->width();
}

void CardSection::append(const std::shared_ptr<DisplayNode>& node, double gap) {
    // With a height of 30 and a gap of 5, a node 20 high starts at 35 and leaves the height at 55.
    // A negative gap pulls the node up into the one before.
    placeIn(addChild(node), area(), Anchor::TOP, height_ + gap);
    height_ = frameOf(node).bottom();
}

void CardSection::appendLine(double gap) {
    append(make<VectorImage>(pathOf("line")), gap);
}

void HeaderView::createChildren() {
    const auto nameText = boldLabel(Caption(field_.name()).inCapitals(), HEADER_SIZE, 0xFFFFFF);
    // Fitted before it is appended, since centring depends on the final width.
    nameText->fitWidth(width_);
    append(nameText);

    const std::string picture = "cards/" + std::to_string(field_.index);
    const auto icon =
        vfs().getFile(pathOf(picture)) ? createCardPicture(picture) : make<Bitmap>(make<BitmapData>(1, 1));
    icon->setFilters({PICTURE_GLOW});
    append(icon, 5);

    if (field_.type == FieldsTypes::CITY)
        append(fixedLabel(moneyText(field_.getBuyPrice()), HEADER_SIZE, 0xFFFFFF), 5);
    appendLine(3);
}

void MiddleSection::createChildren() {
    if (field_.isWay()) {
        append(createHint(localized("cardPreviewStandInWayFieldHint"), width_));
    } else {
        const int32_t baseRent = field_.priceData->levelStandInPrices.at(0);
        append(createPriceLine("cardPreviewStandInHint", baseRent, width_));
        // The second line shows twice the base rent, so 50 gives 100. It is worked out here and
        // not read from the price list.
        append(createPriceLine("cardPreviewStandInTenuraHint", 2 * baseRent, width_), -2);
    }
    // Rows are set straight at the current height, without a gap from append, so the space above
    // the first one is added by hand.
    height_ += 3;

    const char* icon =
        field_.isWay() ? VEHICLES[static_cast<int>(GameFieldUIUtils::rowOf(field_.index))] : "silverstar";
    // The number of icons equals the level. The top level is left out of this loop: for a field
    // that is not a way it follows as a single gold star, and a way has no row for it.
    for (int level = 1; level < Field::maxLevel; ++level)
        appendRow(icon, level, level);
    if (!field_.isWay())
        appendRow("goldstar", 1, Field::maxLevel);
    appendLine(0);
}

void MiddleSection::appendRow(const std::string& icon, int iconsNumber, int level) {
    // Entry 0 is the base rent, so the level is the index as it stands. The list must reach the
    // highest level asked for, or at() throws.
    const int32_t rent = field_.priceData->levelStandInPrices.at(level);
    const auto row = addChild(make<LevelPriceView>(pathOf("icons/" + icon), iconsNumber, rent));
    row->setPosition(ROW_ORIGIN, height_);
    height_ += row->height() + ROW_GAP;
}

void BottomSection::createChildren() {
    constexpr double LINE_GAP = -1;
    // Whole-number division drops the odd half: a price of 75 sells for 37.
    const int32_t sellPrice = field_.getBuyPrice() / 2;
    // A way shows only what selling returns, with the amount on a line of its own; its upgrade and
    // holding prices are not read.
    if (field_.isWay()) {
        append(createHint(localized("cardPreviewSellHint"), width_));
        append(createHint(inWhite(sellPrice), width_), LINE_GAP);
        return;
    }
    append(createPriceLine("cardPreviewUpradeHint", field_.priceData->upgradePrice, width_));
    append(createPriceLine("cardPreviewHoldingHint", field_.priceData->holdingPrice, width_), LINE_GAP);
    append(createPriceLine("cardPreviewSellHint", sellPrice, width_), LINE_GAP);
}

void InfoSection::createChildren() {
    // The texts of the money tree and the mafia do not tell what happens on landing.
    const bool hasHint = fieldIndex_ != 20 && fieldIndex_ != 32;
    const std::string markup = hasHint ? localized("cardPreviewInfoTextHint") + "<br>" + info_ : info_;
    const auto infoText = boldLabel(ownMarkup(markup), INFO_SIZE, INFO_COLOR);
    infoText->applyFormat({.leading = 3});
    // The text may be wider than the section by the overhang, and append still centres it.
    infoText->wrapIn(width_ + INFO_OVERHANG, INFO_HEIGHT, TextAlign::Center);
    append(infoText);
}

void LevelPriceView::createChildren() {
    const auto valueText = addChild(fixedLabel(moneyText(value_), HINT_SIZE, HINT_COLOR));
    // The row is as high as the taller of text and icon, and must have its size before the icons
    // are centred in its area.
    setSize(valueText->width(), std::max(valueText->height(), pictureData(icon_)->height()));
    for (int k = 1; k <= iconsNumber_; ++k) {
        const auto icon = addChild(createPicture(icon_));
        // Counts leftwards from the origin: icons 10 wide stand at -12, -24 and so on, so the
        // amounts of all rows stay aligned.
        icon->setX(-k * (icon->width() + ICON_GAP));
        centreY(icon, area());
    }
}

} // namespace zoltary
