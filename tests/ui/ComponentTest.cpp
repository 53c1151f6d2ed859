/*
 * Checks the life cycle of components, the reading of styles and the helpers that place nodes. A
 * probe component writes every hook it notes into the fixture's log, so the order of calls can be
 * compared as a list of strings. The styles are built from key=value texts or looked up by name,
 * and the placement checks work on plain rectangles. The three suite names are aliases of one
 * fixture and differ only in the test report.
 */
#include "platform/display/BitmapData.h"
#include "ui/UiTest.h"
#include "ui/scenes/AbstractScene.h"

namespace zoltary {
namespace {

using namespace testing;
using Components = UiTest;
using Styles = UiTest;
using Placement = UiTest;

// Notes its hooks under its own name and changes nothing else about them. The notes come from
// overrides, and a base constructor cannot reach those, so the hooks have to run after
// construction is complete. The log is held by reference and must outlive the probe.
class Probe : public UIComponent {
public:
    Probe(std::string name, std::vector<std::string>& log, std::shared_ptr<Style> style = nullptr)
        : UIComponent(std::move(style)), name_(std::move(name)), log_(log) {}

    void update(const WorldStep& step) override {
        note("update");
        // Lets a test change the component tree in the middle of an update round, before this
        // component's children get their turn.
        if (duringUpdate)
            duringUpdate();
        UIComponent::update(step);
    }

    std::function<void()> duringUpdate;
    // The starting values differ from those the tests put into a style, so a value that was never
    // read shows up.
    double size = -1;
    uint32_t color = 1;
    std::string unset = "as it was";

protected:
    void preinitialzie() override { note("pre"); }
    void buildStyleSheet() override {
        addStyleSheet("textSize", size);
        addStyleSheet("textColor", color);
        // No style in these tests has this key, and the field must then keep its earlier value.
        addStyleSheet("absent", unset);
    }
    // Includes the size to show that the style was read before the children are created: 13.5 is
    // noted as 13, a missing style as -1.
    void createChildren() override { note("create " + std::to_string(static_cast<int>(size))); }
    void configureChildren() override { note("configure"); }
    void updateDisplayList() override { note("attach"); }
    void initialize() override { note("initialize"); }
    void layoutChildren() override { note("layout"); }

private:
    void note(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& log_;
};

TEST_F(Components, RunTheirHooksInOrderAndLayOutAgainOnTheFirstAttachmentOnly) {
    const auto probe = make<Probe>("a", log, Style::of({"textSize=13.5", "textColor=0x0"}));
    EXPECT_THAT(takeLog(),
                ElementsAre("a pre", "a create 13", "a configure", "a attach", "a initialize", "a layout"));
    EXPECT_EQ(std::tie(probe->size, probe->color, probe->unset), std::tuple(13.5, 0u, "as it was"));

    // Of two attachments and a later resize, only the first attachment lays out at once.
    show(probe);
    root->removeComponent(probe);
    show(probe);
    probe->setSize(10, 10);
    EXPECT_THAT(takeLog(), ElementsAre("a layout"));
}

TEST_F(Components, UpdateInTheOrderAddedAndLayOutOnceAfterwards) {
    const auto parent = show(make<Probe>("parent", log));
    const auto first = parent->addComponent(make<Probe>("first", log));
    // Depth 0 puts it beneath its sibling in drawing order, yet it is updated second because it
    // was added second.
    const auto beneath = parent->addComponentAt(make<Probe>("beneath", log), 0);
    // Added as a child but not as a component, so it is drawn without being updated, and it stays
    // behind when destroy detaches the components.
    parent->addChild(make<Probe>("only drawn", log));
    // Two requests before an update merge into a single layout, which runs after the children's
    // updates.
    parent->invalidateLayout();
    parent->invalidateLayout();
    takeLog();

    update();
    EXPECT_THAT(takeLog(), ElementsAre("parent update", "first update", "beneath update", "parent layout"));
    EXPECT_EQ(parent->childAt(0), beneath);

    parent->destroy();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 1);
}

TEST_F(Components, AreUpdatedOnceByTheirPresentParentWhateverHappensDuringTheUpdate) {
    // A raw pointer leaves the root as the only owner. The probe removes itself and then goes on
    // with its own update, so the update loop has to hold a reference for that long.
    Probe* leaver = show(make<Probe>("leaver", log)).get();
    const auto victim = show(make<Probe>("victim", log));
    const auto twice = show(make<Probe>("twice", log));
    // Showing a component again must not enter it twice in the update list.
    show(twice);
    const auto moved = show(make<Probe>("moved", log));
    twice->addComponent(moved);
    const auto late = make<Probe>("late", log);
    leaver->duringUpdate = [&] {
        leaver->removeFromParent();
        root->removeComponent(victim);
        show(late);
    };
    takeLog();

    update();
    // The victim is skipped although it was listed when the round began, and the late one is laid
    // out on attachment but waits for the next round. The moved one is updated by its new parent
    // and no longer by the root.
    EXPECT_THAT(takeLog(), ElementsAre("leaver update", "late layout", "twice update", "moved update"));
    EXPECT_THAT(root->subComponentsList(), ElementsAre(twice, late));
}

TEST_F(Components, ASceneIsInitialisedOnceAndSwitchesItsView) {
    struct Scene : AbstractScene {
        void initialize() override { sceneView = make<AbstractSceneView>(); }
    } scene;
    scene.internal_initialize();
    const auto view = scene.sceneView;
    scene.internal_initialize();
    scene.activate();
    // Had the second initialisation built another view, activation would reach that one and leave
    // this one inactive.
    EXPECT_TRUE(view->isActive);
    scene.deactivete();
    EXPECT_FALSE(view->isActive);
}

TEST_F(Styles, ReadTextsFlagsNumbersAndResources) {
    // A text is split at its first equals sign, so "a" holds "x=y". Only lower-case "true" becomes
    // a flag, and of two entries with one key the later wins.
    const auto style = Style::of({"a=x=y", "flag=true", "word=True", "n=1", "n=-5", "color=0xFCB23B"});
    // Dereferences without a check, so it may be used only for keys that exist.
    const auto element = [&](const char* key) { return *style->getStyleElement(key); };
    EXPECT_EQ(element("a").as<std::string>(), "x=y");
    EXPECT_TRUE(element("flag").as<bool>());
    EXPECT_EQ(element("word").as<std::string>(), "True");
    EXPECT_EQ(element("n").as<int32_t>(), -5);
    EXPECT_EQ(element("color").as<uint32_t>(), 0xFCB23Bu);
    EXPECT_EQ(style->getStyleElement("other"), nullptr);

    const auto derived = UIComponent::styles().getStyle("checkBoxWithLabelStyle");
    // Compares pointers: the style hands out the shared picture and not a copy.
    EXPECT_EQ(derived->getStyleElement("normalView")->as<std::shared_ptr<BitmapData>>(),
              pictureData("res/textures/ui/checkbox/normal.png"));
    EXPECT_EQ(UIComponent::styles().getStyle("levelRankText")->getStyleElement("textSize")->as<double>(), 12);
    EXPECT_EQ(UIComponent::styles().getStyle("unknown"), nullptr);

    EXPECT_THAT([&] { element("word").as<double>(); }, ThrowsMessage<Error>(HasSubstr("word")));
    EXPECT_THAT([] { Style::of({"a=@res/none.png"}); }, ThrowsMessage<Error>(HasSubstr("res/none.png")));
    EXPECT_THAT([] { Style::of({"bare"}); }, ThrowsMessage<Error>(HasSubstr("bare")));
}

TEST_F(Placement, GoesByTheRoomThatANodeTakesWhereverItsOriginIs) {
    const auto scaled = make<UIComponent>();
    scaled->setSize(20, 10);
    scaled->setScale(2);
    drawDimLayer(*scaled, 0.3);
    const auto centred = make<Sprite>();
    centred->graphics().fillRect({-5, -5, 10, 10}, 0);
    const Rect box{0, 0, 100, 60};

    // At scale 2 the node takes 40 by 20, so x = 100 - 10 - 40 = 50.
    placeIn(scaled, box, Anchor::TOP_RIGHT, 10);
    EXPECT_EQ(scaled->position(), (Point{50, 10}));
    placeBelow(centred, scaled, 3);
    // The sprite's origin is its middle. Its top comes to 30 + 3 = 33 and its origin to 38,
    // centred under the span from 50 to 90.
    EXPECT_EQ(centred->position(), (Point{70, 38}));
    placeLeftOf(centred, scaled, 1, 0);
    EXPECT_EQ(centred->position(), (Point{44, 15}));

    // The row is 10 + 4 + 40 = 54 wide and 20 high, and centring gives (100 - 54) / 2 = 23 and (60
    // - 20) / 2 = 20.
    EXPECT_EQ(placeRow({centred, scaled}, 4, box), (Rect{23, 20, 54, 20}));
    EXPECT_EQ(frameOf(centred), (Rect{23, 25, 10, 10}));
    EXPECT_EQ(scaled->position(), (Point{37, 20}));
    // The column is 10 + 4 + 20 = 34 high, so it starts at 60 - 34 = 26, and the narrower sprite
    // keeps to the right edge at 100 - 10 = 90.
    EXPECT_EQ(placeColumn({centred, scaled}, 4, box, Anchor::BOTTOM_RIGHT), (Rect{60, 26, 40, 34}));
    EXPECT_EQ(frameOf(centred), (Rect{90, 26, 10, 10}));
}

} // namespace

} // namespace zoltary
