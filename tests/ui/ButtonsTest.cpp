/*
 * Presses, disables, rescales and destroys the button controls on a test stage, and checks a check
 * box and a progress bar in the same way. Controls are built with make, put on the stage with show
 * and driven by simulated pointer events. Their effects are read back from three places: the
 * listener log, the list of played sounds and the geometry or pixels of the control. Layout and
 * drawing that wait for an update need an explicit update call before the check.
 */
#include "platform/display/BitmapData.h"
#include "ui/UiTest.h"
#include "ui/controls/BgButton.h"
#include "ui/controls/CheckBoxWithLabel.h"
#include "ui/controls/IconSpriteButton.h"
#include "ui/controls/Progress.h"
#include "ui/effects/OverEffect.h"

namespace zoltary {
namespace {

using namespace testing;
using Buttons = UiTest;

std::shared_ptr<Style> named(std::string_view name) {
    return UIComponent::styles().getStyle(name);
}

// Each case gives a button, the number of click sounds already played when its press listener
// runs, and the intensity of its effect. Three buttons click before they act, while the icon
// button has played nothing by then.
TEST_F(Buttons, ActOnThePressAfterTheirClick) {
    const std::tuple<std::shared_ptr<UIComponent>, size_t, int32_t> cases[] = {
        {make<SpriteButton>("okButton", "OK"), 1, 15},
        {make<BgButton>(named("endTurnButtonStyle")), 1, 10},
        {make<BgSpriteButton>("close_button_bg"), 1, 15},
        {make<IconSpriteButton>("game_chat_button", "sound_button_bg", "Sound"), 0, 15}};
    for (const auto& [button, clicks, intensity] : cases) {
        ASSERT_THAT(button->effects, SizeIs(1));
        EXPECT_EQ(button->effects[0]->itensity, intensity);
        EXPECT_TRUE(button->effects[0]->isDownReaction);
        audio.played.clear();
        // Being empty at first, it tells a listener that never ran from one that ran after 0
        // clicks.
        std::optional<size_t> clicksHeard;
        onPress(show(button), {this, [&, self = button.get()](const Event& event) {
                                   EXPECT_EQ(event.target(), self);
                                   clicksHeard = audio.played.size();
                               }});
        stage.pointerDown({110, 110});
        // Checked before the pointer is lifted, which proves that the press itself triggers the
        // action.
        EXPECT_EQ(clicksHeard, clicks);
        stage.pointerUp({110, 110});
        // Clears the place at (110, 110), so that the next button alone receives the press.
        root->removeComponents();
    }
}

TEST_F(Buttons, AreDeafAndDimWhileDisabled) {
    const auto sprite = show(make<SpriteButton>("okButton", "OK", boldFormat(12, 0x123456)));
    const auto styled = show(make<BgButton>(named("endTurnButtonStyle")), {100, 300});
    watch(sprite, {ClickEvent::MouseDown});
    watch(styled, {ClickEvent::MouseDown});
    // The same two buttons go through both states, so the second round also shows that enabling
    // restores sound, events and text colour.
    for (const bool disabled : {true, false}) {
        sprite->setDisabled(disabled);
        styled->setDisabled(disabled);
        tap(sprite);
        tap(styled);
        EXPECT_THAT(takeLog(), SizeIs(disabled ? 0 : 2));
        EXPECT_THAT(audio.played, SizeIs(disabled ? 0 : 2));
        EXPECT_EQ(sprite->labelView->textColor(), disabled ? 0xCCCCCCu : 0x123456u);
    }
}

TEST_F(Buttons, KeepTheirLabelCentredAndInsideInEveryLanguage) {
    const auto button = make<SpriteButton>("okButton", textKey("shopEnergyPageEnergyInfo").inCapitals());
    button->scaleBackground(5, 2);
    // Scaling by 5 and 2 yields 450 by 64, so the unscaled background is 90 by 32.
    EXPECT_EQ(button->area(), (Rect{0, 0, 450, 64}));
    for (const char* language : {"de_DE", "jp_JP", "tr_TR"}) {
        Texts::instance().switchLanguage(language);
        const Rect label = button->labelView->bounds();
        EXPECT_LT(label.width, 450) << language;
        EXPECT_NEAR(label.centre().x, 225, 0.01) << language;
        // The label sits one unit below the exact middle: 64 / 2 = 32, plus 1.
        EXPECT_NEAR(label.centre().y, 33, 0.01) << language;
    }
}

TEST_F(Buttons, AStyledButtonKeepsItsScaleWithANewPicture) {
    const auto button = make<BgButton>(named("endTurnButtonStyle"));
    const Rect natural = button->area();
    button->background->setScale(2, 3);
    EXPECT_EQ(button->area(), (Rect{0, 0, natural.width, natural.height * 3}));
    // The scale outlives the picture, not the size: 50 by 10 at a scale of 2 and 3 takes up 100 by
    // 30.
    button->setBackground(make<BitmapData>(50, 10));
    EXPECT_EQ(button->area(), (Rect{0, 0, 100, 30}));
}

TEST_F(Buttons, TheCloseButtonMayDestroyTheWindowThatItIsIn) {
    auto window = show(make<UIComponent>());
    window->setSize(260, 160);
    const Rect place = frameOf(addCloseButton(*window));
    EXPECT_EQ(Point(place.right(), place.y), Point(250, 10));
    // The test gives up its own reference here and keeps just a link that does not own. Otherwise
    // the window would live on after its removal, and the last check would fail.
    const Link<UIComponent> link = std::exchange(window, nullptr);

    tap(link->localToGlobal(place.centre()));
    EXPECT_FALSE(link);
}

// Each failed construction must throw with the name of the thing not found, so that a wrong
// symbol, style or path can be traced from the message.
TEST_F(Buttons, NameWhatIsMissing) {
    EXPECT_THAT([] { make<SpriteButton>("noSuchSymbol", ""); },
                ThrowsMessage<Error>(HasSubstr("noSuchSymbol")));
    EXPECT_THAT([] { make<BgButton>(); }, ThrowsMessage<Error>(HasSubstr("background")));
    EXPECT_THAT([] { createPicture("res/none.png"); }, ThrowsMessage<Error>(HasSubstr("res/none.png")));
}

TEST_F(Buttons, ACheckBoxFlipsOncePerPressUnlessThePressIsStopped) {
    const auto plain = show(make<CheckBox>(named("checkBoxStyle"), true), {100, 300});
    watch(plain, {Event::CHANGE});
    tap(plain);
    EXPECT_FALSE(plain->selected());
    EXPECT_THAT(takeLog(), SizeIs(1));

    // The state goes from on to off by a tap on the label, to on by a tap on the box, and silently
    // to off through setSelected. The log holds the two taps alone.
    const auto box = show(make<CheckBoxWithLabel>(named("checkBoxWithLabelStyle"), "x2", true));
    box->addEventListener(Event::CHANGE, {this, [&] { log.push_back(box->selected() ? "on" : "off"); }});
    box->fsMode();
    EXPECT_EQ(box->height(), 4 * plain->height());
    tap(box->labelView);
    tap(box->checkBox);
    box->setSelected(false);
    // Priority 100 puts this listener ahead of the box's own, so stopping the event there keeps
    // the last tap from flipping the state.
    onPress(box, {this, [](const Event& event) { event.stopImmediatePropagation(); }}, 100);
    tap(box->checkBox);
    EXPECT_THAT(log, ElementsAre("off", "on"));
    EXPECT_FALSE(box->selected());
}

TEST_F(Buttons, TheProgressBarFillsAtItsNextUpdate) {
    const auto bar = show(make<Progress>(named("preloadProgress")), {0, 0});
    // A clone stays as it is, whatever a later snapshot does with its own picture.
    const auto empty = stage.snapshot()->clone();
    bar->setProgress(0.5);
    update();
    const auto half = stage.snapshot();
    const double y = bar->height() / 2;
    // At half progress the edge of the filling lies between x = 250 and x = 270, so one pixel
    // changes and the other does not.
    EXPECT_NE(half->pixelAt(250, y), empty->pixelAt(250, y));
    EXPECT_EQ(half->pixelAt(270, y), empty->pixelAt(270, y));
}

} // namespace

} // namespace zoltary
