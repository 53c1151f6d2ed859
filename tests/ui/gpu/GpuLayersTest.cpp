/*
 * Checks the GPU drawing at three levels: the vertex data of a sprite layer, the stepping of an
 * animated sprite, and the finished picture of background, logo and chat ground. The last part
 * uses plain coloured symbols, so a single pixel tells which layer, and which logo frame, lies on
 * top. Layers are built once a context exists, and a frame must pass before a change can be seen
 * in a snapshot.
 */
#include "platform/display/BitmapData.h"
#include "platform/symbols/SymbolRegistry.h"
#include "platform/window/Window.h"
#include "ui/gpu/FrameLoopTest.h"
#include "ui/gpuRender/GPUSpriteRenderLayer.h"
#include "ui/gpuRender/GPUSpriteRenderStage.h"

#include <numbers>

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using SpriteBatchTest = FrameLoopTest;

TEST_F(SpriteBatchTest, ALayerIsOneCallWithTheQuadsOfItsSprites) {
    // Brings the context, which is dereferenced below when the layer is made.
    clock.advance(0);
    GPUSpriteRenderStage stage(surface, {0, 0, 200, 200});
    const auto sheet = std::make_shared<GPUSpriteSheet>(40, 80);
    const auto layer = std::make_shared<GPUSpriteRenderLayer>(*surface.context(), sheet);
    stage.addLayer(layer);
    // A layer without sprites must not cost a draw call.
    stage.draw();
    EXPECT_TRUE(surface.frame()->pass.calls.empty());

    const auto removed = layer->createChild(sheet->addFrame({0, 0, 5, 5}));
    const auto turned = layer->createChild(sheet->addFrame({10, 20, 10, 20}));
    const auto hidden = layer->createChild(0);
    turned->position = {100, 100};
    turned->rotation = std::numbers::pi / 2;
    hidden->visible = false;
    stage.draw();
    layer->removeChild(*removed);
    // Not marked as changed, so without effect.
    turned->position = {};
    stage.draw();

    ASSERT_EQ(surface.frame()->pass.calls.size(), 1u);
    const DrawCall& call = surface.frame()->pass.calls[0];
    // Corners run bottom left, top left, top right, bottom right, and the sprite turns about its
    // top left. After a quarter turn the bottom left, 20 below the position, lies 20 to its left,
    // at 80, 100. The hidden sprite keeps its place in the buffers as a quad shrunk to zero, while
    // the removed one leaves no gap.
    EXPECT_THAT(call.streams[0].values,
                Pointwise(FloatNear(1e-4f),
                          std::vector<float>{80, 100, 100, 100, 100, 110, 80, 110, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Texture coordinates of the first two corners on the 40 by 80 sheet: x is 10 / 40 = 0.25, the
    // bottom is (20 + 20) / 80 = 0.5 and the top 20 / 80 = 0.25.
    EXPECT_THAT(std::span(call.streams[1].values).first(4), ElementsAre(0.25, 0.5, 0.25, 0.25));
    EXPECT_THAT(call.indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
}

TEST(AnimatedSpriteTest, AdvancesEveryFrameSkipDrawsAndWraps) {
    // The id is 0 until the first step. A skip of 2 steps on the second, fourth and sixth draw,
    // giving 0, 7, 7, 8, 8, 7; a skip of 0 never steps.
    for (const auto& [skip, expected] : {std::pair{1, "787878"}, {2, "077887"}, {0, "000000"}}) {
        AnimatedSprite sprite({7, 8});
        sprite.frameSkip = skip;
        std::string shown;
        while (shown.size() < 6) {
            sprite.draw();
            shown += std::to_string(sprite.spriteId);
        }
        EXPECT_EQ(shown, expected);
    }
}

class GpuLayersTest : public FrameLoopTest {
protected:
    static constexpr uint32_t LEFT_HALF = 0x0000FF;
    static constexpr uint32_t RIGHT_HALF = 0x00FF00;
    static constexpr uint32_t CHAT = 0xEAEAEA;
    /// Plus the number of the frame.
    static constexpr uint32_t LOGO = 0xFF0000;
    static constexpr Point UNDER_LOGO_AND_CHAT{600, 300};

    GpuLayersTest() : FrameLoopTest(Display::Screen) {
        // The sixth symbol, "4_2", gets the colour LOGO + 5, which tells it from "4".
        for (int frame = 0; const std::string name : {"0", "1", "2", "3", "4", "4_2"})
            addSymbol("logo_frame_" + name, "340 330", "ff000" + std::to_string(frame++));
        addSymbol("game_chat_bg_2", "506 497", "eaeaea");
        const auto background = make<Sprite>();
        // The right half stops 60 units short of the bottom, so the left colour shows beneath it.
        // The background test uses this strip to tell the two copies apart.
        background->graphics().fillRect({0, 0, 760, 760}, LEFT_HALF).fillRect({380, 0, 380, 700}, RIGHT_HALF);

        gpu.addEventListener(Event::COMPLETE, {this, [this] { ++completions; }});
        // The listener is already in place, and the context has to exist before the layers are
        // built.
        clock.advance(0);
        gpu.buildBackground(*background);
        gpu.buildLogo();
        gpu.buildChatBackground();
    }

    static void addSymbol(const std::string& name, const std::string& size, const std::string& color) {
        // The rectangle is larger than both view boxes in use, so it fills them entirely.
        SymbolRegistry::instance().addVector(name, {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " +
                                                    size + "'><rect width='600' height='600' fill='#" +
                                                    color + "'/></svg>"});
    }

    uint32_t colorAt(Point point) { return window.snapshot()->pixelAt(point.x, point.y) & 0xFFFFFF; }
    uint32_t nextColorAt(Point point) {
        clock.advanceFrames(1);
        return colorAt(point);
    }

    Window window;
    GpuController& gpu = GpuController::instance();
    int completions = 0;
};

TEST_F(GpuLayersTest, TheBackgroundSpansTheWidthAndItsCopyFitsTheSquare) {
    EXPECT_EQ(nextColorAt({0, 0}), LEFT_HALF);
    EXPECT_EQ(colorAt({900, 719}), RIGHT_HALF);
    // The copy is scaled by 720 / 760, so its right half ends at about y = 663 and the strip below
    // shows at 719. The square ends at x = 1000, where the wide background takes over.
    gpu.setSecondBackgroundVisible(true);
    EXPECT_EQ(nextColorAt({999, 719}), LEFT_HALF);
    EXPECT_EQ(colorAt({1000, 719}), RIGHT_HALF);

    gpu.showChatBg();
    // With the same scale the chat ground starts at 280 + 127 * 720 / 760, about 400.3, and 129 *
    // 720 / 760, about 122.2.
    EXPECT_EQ(nextColorAt({400, 122}), CHAT);
    EXPECT_EQ(colorAt({879, 592}), CHAT);
    EXPECT_EQ(colorAt({399, 122}), LEFT_HALF);
}

TEST_F(GpuLayersTest, TheLogoStepsOncePerFrameAndOnlyWhileShown) {
    gpu.showLogo();
    // A second call must not make the logo step twice per frame.
    gpu.showLogo();
    // The last picture alternates: one round ends with "4", the next with "4_2".
    for (const uint32_t frame : {0, 1, 2, 3, 4, 0, 1, 2, 3, 5})
        EXPECT_EQ(nextColorAt(UNDER_LOGO_AND_CHAT), LOGO + frame);

    gpu.showChatBg();
    EXPECT_EQ(nextColorAt(UNDER_LOGO_AND_CHAT), CHAT);
    gpu.hideLogo();
    // The logo stepped to 0 beneath the chat ground in the frame before. These three frames must
    // not count, so it goes on with 1, now on top because it was shown last.
    clock.advanceFrames(3);
    gpu.showLogo();
    EXPECT_EQ(nextColorAt(UNDER_LOGO_AND_CHAT), LOGO + 1);
}

TEST_F(GpuLayersTest, TheChatGroundFollowsTheFullScreenAndComesBackAfterIt) {
    gpu.showChatBg();
    Stage::instance().notifyFullScreen(true, {1920, 1080});
    const double scale = 1080.0 / 760;
    // Read without a frame in between: the sprite is placed as soon as the notice arrives. The 420
    // is the left edge of the centred square, (1920 - 1080) / 2.
    EXPECT_DOUBLE_EQ(gpu.chatBgSprite->scaleX, scale);
    EXPECT_DOUBLE_EQ(gpu.chatBgSprite->position.x, 420 + 127 * scale);
    EXPECT_DOUBLE_EQ(gpu.chatBgSprite->position.y, 129 * scale);

    Stage::instance().notifyFullScreen(false, {1920, 1080});
    EXPECT_EQ(nextColorAt({400, 122}), CHAT);
    EXPECT_EQ(colorAt({399, 122}), LEFT_HALF);
    EXPECT_EQ(colorAt({900, 719}), RIGHT_HALF);
}

TEST_F(GpuLayersTest, TheLayersComeBackAfterALostContext) {
    gpu.showChatBg();
    gpu.showLogo();
    EXPECT_EQ(nextColorAt(UNDER_LOGO_AND_CHAT), LOGO);
    surface.loseContext();
    EXPECT_NE(colorAt({0, 0}), LEFT_HALF);

    // The logo carries on from where it was instead of starting over, and the layers return
    // without a second COMPLETE.
    EXPECT_EQ(nextColorAt(UNDER_LOGO_AND_CHAT), LOGO + 1);
    EXPECT_EQ(colorAt({600, 580}), CHAT);
    EXPECT_EQ(colorAt({0, 0}), LEFT_HALF);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace zoltary
