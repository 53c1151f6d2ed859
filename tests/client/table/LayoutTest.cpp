/*
 * Measures the game table at three screen sizes and checks that nothing sticks out of the stage,
 * nothing overlaps and the button labels stay large enough. onScreen() turns local areas into
 * stage coordinates, and the two expect methods work on those boxes. expectNothingCutOrCovered()
 * drives one turn through both sets of buttons, the purchase question and then the action panel,
 * and measures the table with each of them.
 */
#include "client/support/GameFixture.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/DuoController.h"
#include "gameui/gamefield/controls/OtherFunctionsMenu.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "ui/controls/Button.h"
#include "ui/controls/SpriteButton.h"

namespace zoltary {
namespace {

// The size is part of the type, so that TEST_F gets a separate fixture, with its own name and
// screen, for each size.
template <int WIDTH, int HEIGHT>
struct TableLayout : GameFixture {
    TableLayout() : GameFixture({.screen = ScreenSize{WIDTH, HEIGHT}}) {}

    // Both corners are converted and then subtracted, so the scale of the parents is in the
    // result: 100 local units under a scale of 0.5 come out 50 wide.
    Rect onScreen(const DisplayNode& node, const Rect& area) const {
        const Point corner = node.localToGlobal({area.x, area.y});
        const Point extent = node.localToGlobal({area.right(), area.bottom()}) - corner;
        return {corner.x, corner.y, extent.x, extent.y};
    }

    void expectRoomForAll(UIComponent& choices) {
        std::vector<Rect> boxes{onScreen(*panels().gameFieldView, {0, 0, 741, 741})};
        for (const PlayerCard* card : findAll<PlayerCard>())
            boxes.push_back(onScreen(*card, {0, 0, card->width(), card->height()}));
        for (UIComponent* panel : {&choices, static_cast<UIComponent*>(panels().otherFunctionsMenu.get())}) {
            for (const Button* button : findAll<Button>(*panel))
                boxes.push_back(onScreen(*button, button->area()));
        }

        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            SCOPED_TRACE(testing::Message() << "the box at " << box->x << ", " << box->y);
            EXPECT_TRUE(box->x >= 0 && box->right() <= stage.stageWidth());
            EXPECT_TRUE(box->y >= 0 && box->bottom() <= stage.stageHeight());
            // Each box is compared with those before it, which covers every pair once and no box
            // with itself. The comparisons are strict, so boxes that merely share an edge pass:
            // one ending at x = 100 does not overlap one starting there.
            EXPECT_TRUE(std::none_of(boxes.begin(), box, [&](const Rect& other) {
                return box->x < other.right() && other.x < box->right() && box->y < other.bottom() &&
                       other.y < box->bottom();
            }));
        }
    }

    /// However small the margin, its buttons' labels are read without effort.
    void expectLegibleLabels(UIComponent& choices) {
        // The limit applies to the height after scaling. Text 20 units high under a scale of 0.5
        // measures 10 and fails.
        constexpr double SMALLEST_LETTERS = 12;
        for (UIComponent* panel : {&choices, static_cast<UIComponent*>(panels().otherFunctionsMenu.get())}) {
            for (const SpriteButton* button : findAll<SpriteButton>(*panel)) {
                const Label& label = *button->labelView;
                EXPECT_GE(onScreen(label, {0, 0, label.width(), label.textHeight()}).height, SMALLEST_LETTERS)
                    << button->label();
            }
        }
    }

    void expectNothingCutOrCovered() {
        startGame(5);
        landOn(6);
        expectRoomForAll(findShown<DuoController>());
        expectLegibleLabels(findShown<DuoController>());
        // Buying answers the question, so the DuoController gives way to the ControlPanel and the
        // margin has to be measured again with other buttons in it.
        press("controlPanelBuy");
        expectRoomForAll(findShown<ControlPanel>());
        expectLegibleLabels(findShown<ControlPanel>());
        screenshot("table-" + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT));
    }
};

using TableOnATablet = TableLayout<1024, 768>;
using TableOnAShortPhone = TableLayout<960, 640>;
using TableOnAWidePhone = TableLayout<1600, 720>;

TEST_F(TableOnATablet, HasNothingCutOrCovered) {
    expectNothingCutOrCovered();
}

TEST_F(TableOnAShortPhone, HasNothingCutOrCovered) {
    expectNothingCutOrCovered();
}

TEST_F(TableOnAWidePhone, HasNothingCutOrCovered) {
    expectNothingCutOrCovered();
}

} // namespace
} // namespace zoltary
