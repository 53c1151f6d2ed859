/*
 * Draws a table with its seats and a slanted number ribbon, then shows whichever table record it
 * is given. The seats are made once from sitCount, and setModel only points them at other records.
 * This lets the same component serve one page of tables after another.
 */
#include "gameui/lobbyscene/table/TableComponent.h"

#include "core/utils/FlashVars.h"
#include "gameui/lobbyscene/table/TableButton.h"
#include "tenura/lobby/SittingPlaceModel.h"
#include "tenura/lobby/TableComponentModel.h"
#include "ui/Toolkit.h"

namespace zoltary {

namespace {

constexpr double MOBILE_SEAT_SCALE = 1.2;
constexpr Point RIBBON_CENTRE{19.5, 19.5};
constexpr double RIBBON_TEXT_WIDTH = 50;

/// Clockwise from the top.
std::vector<Point> seatCentres(int32_t sitCount, const Rect& table) {
    // The centre is used where a seat is placed relative to it; the other coordinates are fixed to
    // the picture.
    const auto [x, y] = table.centre();
    switch (sitCount) {
    case 3:
        return {{x, 28}, {x + 60, 158}, {x - 60, 158}};
    case 4:
        return {{42, 42}, {157, 42}, {157, 157}, {42, 157}};
    default:
        return {{x, 28}, {172, y - 20}, {157, 157}, {42, 157}, {27, y - 20}};
    }
}

} // namespace

void TableComponent::createChildren() {
    setMouseEnabled(false);
    const auto background = addChild(createPicture("res/tenura/ui/lobby/table/table_background.png"));
    // The seats and the dice are placed by area(), so the size has to be known first.
    setSize(background->width(), background->height());

    const auto dice = addChild(createPicture("res/tenura/ui/lobby/table/icons/dice.png"));
    centreIn(dice, area());
    placeBelow(addChild(createPicture("res/tenura/ui/lobby/table/icons/energy.png")), dice, 15);
    addSeats();
    addRibbon();
}

void TableComponent::addSeats() {
    for (const Point centre : seatCentres(sitCount, area())) {
        // The count so far is the seat's index, which picks its picture and later its place in the
        // record.
        const auto button = addComponent(make<TableButton>(static_cast<int32_t>(buttons_.size())));
        button->setScale(FlashVars::isMobile() ? MOBILE_SEAT_SCALE : 1);
        // A rectangle without size centres the button on the point itself.
        centreIn(button, {centre.x, centre.y, 0, 0});
        buttons_.push_back(button);
    }
}

void TableComponent::addRibbon() {
    addChild(createPicture("res/tenura/ui/lobby/table/labelBackground.png"))->setPosition(-4, -4);

    const auto pivot = addChild(make<Sprite>());
    pivot->setTouchable(false);
    // The sprite's origin is the ribbon's centre, so the text, running from -25 to 25, turns about
    // its own middle.
    pivot->setPosition(RIBBON_CENTRE);
    pivot->setRotation(-45);
    label_ = pivot->addChild(boldLabel("MASA 0", 10, 0xFFFFFF));
    label_->keepIn({-RIBBON_TEXT_WIDTH / 2, 0, RIBBON_TEXT_WIDTH, 0});
}

void TableComponent::setModel(TableComponentModel& table) {
    tableComponentModel = &table;
    // The number is copied into the function, so the caption does not depend on the record. Table
    // index 0 reads as 1.
    label_->setCaption(Caption::computed([number = table.tableIndex + 1] {
        return localized("lobbyTableIndexLabel") + std::to_string(number);
    }));
    for (size_t seat = 0; seat < buttons_.size(); ++seat)
        buttons_[seat]->setModel(*table.sittingPlaces.at(seat));
}

} // namespace zoltary
