/*
 * Deals the tiles onto the board and marks a bought field with a border and a sheen. Both effects
 * add tiles to the view again while they run, so the order of adding decides what covers what.
 * Dealing starts from stopEffects, which puts every tile back at rest, so a deal can begin in the
 * middle of another one.
 */
#include "core/broadcasting/BusEvents.h"
#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "platform/device/Random.h"
#include "platform/tween/Tween.h"
#include "tenura/core/GameConstants.h"
#include "tenura/gamefield/Field.h"
#include "tenura/soundLib/SoundManager.h"
#include "ui/components/Placement.h"
#include "ui/effects/FieldAnimController.h"
#include "ui/effects/SpriteAnimator.h"

#include <charconv>

namespace zoltary {

namespace {

using Board = GameFieldUIUtils;

// The deal-in counts display frames, so that a slow device drops none of it.
constexpr double FRAMES_BETWEEN_TILES = 2.25;
constexpr double FLIGHT_FRAMES = 9;
constexpr double DEALING_VOLUME = 0.6;
constexpr int SHEEN_PASSES = 3;

Point placeOf(int index) {
    return Board::centreOf(index) - Point{Board::sizeW / 2, Board::sizeH / 2};
}

/// The corners, then the upright tiles, then those that lie on their side.
std::vector<int> pileOrder() {
    std::vector<int> order{0, 10, 20, 30};
    for (const int corner : {0, 20, 10, 30}) {
        for (int step = 1; step < Board::ROW_LENGTH; ++step)
            order.push_back(corner + step);
    }
    return order;
}

} // namespace

void GameFieldView::stopEffects() {
    // This also takes off a border or sheen that highlightPurchase added. Adding the tiles back in
    // list order then undoes the stacking that the effects left.
    removeComponents();
    for (const auto& tile : gameFieldsList_) {
        // A tween still running would move the tile away again after its position is set.
        Tween::cancel(tile);
        tile->setPosition(placeOf(tile->fieldData.index));
        addComponent(tile);
    }
}

void GameFieldView::placeFields() {
    stopEffects();
    double fan = 0;
    for (const int index : pileOrder()) {
        FieldViewBase& tile = tileAt(index);
        ++fan;
        tile.setPosition(placeOf(0) + Point{fan + randomFraction(), -fan});

        const auto takeOff = [this, &tile] {
            addChild(share(tile));
            SoundManager::isntance().play(SoundManager::DEALING_CARD, 0, 0, DEALING_VOLUME);
        };
        const Point place = placeOf(index);
        // The loop runs in pile order, but the delay comes from the index, so tiles leave in board
        // order: tile 10 takes off at frame 22.5 and lands at 31.5.
        Tween::to(tile, FLIGHT_FRAMES,
                  {.x = place.x,
                   .y = place.y,
                   .delay = FRAMES_BETWEEN_TILES * index,
                   .ease = Ease::StrongOut,
                   .useFrames = true,
                   .onStart = {this, takeOff}});
    }
}

void GameFieldView::highlightPurchase(const DataBusEvent& event) {
    int index = -1;
    // On text without a leading number the index stays -1, and the check below decides on that
    // too.
    std::from_chars(event.data.data(), event.data.data() + event.data.size(), index);
    if (!isOnBoard(index))
        return;
    FieldViewBase& tile = tileAt(index);
    const bool isSideways = Board::isSideways(index);

    const auto border = addComponent(make<FieldAnimController>(isSideways));
    border->setMouseInteraction(false);
    centreOn(border, tile);
    // Added after the border and before the sheen, so that the tile lies between them.
    addChild(share(tile));

    // A quarter turn about its top left corner brings the sheen to the left of that corner.
    const Point corner =
        isSideways ? Point{Board::sizeH / 2, -Board::sizeW / 2} : Point{-Board::sizeW / 2, -Board::sizeH / 2};
    blickAnim_->setRotation(isSideways ? 90 : 0);
    blickAnim_->setPosition(Board::centreOf(index) + corner);
    addComponent(blickAnim_)->show(SHEEN_PASSES);
}

} // namespace zoltary
