/*
 * Stacks a field's card from the top down: header, then rent and price sections for a city, then
 * the field's info text if there is one. Each part is placed against the one before it, so the
 * header must be in place first.
 */
#include "gameui/gamefield/cardPreview/CardPreview.h"

#include "gameui/gamefield/cardPreview/CardSections.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/FieldsInfo.h"
#include "ui/components/Placement.h"

namespace zoltary {

namespace {

constexpr double HEADER_TOP = 13;
constexpr double SECTION_GAP = 3;

} // namespace

void CardPreview::createChildren() {
    const auto background = addChild(createCardPicture("background"));
    addChild(createCardPicture("background_2"));
    // The size comes from the picture, and area() is used for the clip and the header below.
    setSize(background->width(), background->height());
    setClip(area());
    setMouseInteraction(false);

    const auto headerView = addChild(make<HeaderView>(field_));
    placeIn(headerView, area(), Anchor::TOP, HEADER_TOP);

    if (field_.type == FieldsTypes::CITY) {
        const auto middleSection = addChild(make<MiddleSection>(field_));
        placeBelow(middleSection, headerView, SECTION_GAP);
        placeBelow(addChild(make<BottomSection>(field_)), middleSection, SECTION_GAP);
    }
    if (std::string info = FieldsInfo::isntance().getInfo(field_.index); !info.empty()) {
        // Leaves the header's margin free at the bottom too: with a header ending at 100 on a card
        // 300 high, 187 remain.
        const Rect belowHeader{0, headerView->bottom(), width_, height_ - HEADER_TOP - headerView->bottom()};
        centreIn(addChild(make<InfoSection>(std::move(info), field_.index)), belowHeader);
    }
}

} // namespace zoltary
