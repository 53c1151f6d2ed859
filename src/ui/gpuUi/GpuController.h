#pragma once

#include "ui/components/UIComponent.h"
#include "ui/display/ScreenSquare.h"

namespace zoltary {

class GpuContext;
class GPUSprite;
class GPUSpriteRenderLayer;
class GPUSpriteRenderStage;
class GPUSpriteSheet;

/// Owns the GPU context and the layers beneath the display tree: background, logo and chat ground. Sends
/// Event::COMPLETE once, when the first context is there; no layer can be built before. Whoever may come
/// later than that looks at `isInit`.
class GpuController : public UIComponent {
public:
    /// The one made last. Throws Error while there is none.
    static GpuController& instance();

    explicit GpuController(Stage& stage);

    void update(const WorldStep& worldStep = {}) override;
    void clear();
    void present();

    /// Shows the element's 760 by 760 units across the whole width of the screen.
    void buildBackground(DisplayNode& background);
    /// A second copy, which lies exactly under the scenes' square.
    void setSecondBackgroundVisible(bool visible);

    // Showing or hiding a layer that is not built does nothing.
    void buildLogo();
    void showLogo() { setShown(logoLayer_, true); }
    void hideLogo() { setShown(logoLayer_, false); }
    bool isLogoVisible() const;
    void buildChatBackground();
    void showChatBg() { setShown(chatBgLayer_, true); }
    void hideChatBg() { setShown(chatBgLayer_, false); }

    std::shared_ptr<GpuContext> context3D;
    bool isInit = false;
    std::shared_ptr<GPUSprite> chatBgSprite;

private:
    using Layer = std::shared_ptr<GPUSpriteRenderLayer>;

    void takeContext();
    void followFullScreen();
    GPUSpriteRenderStage& gpuStage() const;
    Layer makeLayer(std::shared_ptr<GPUSpriteSheet> sheet) const;
    Layer makeOpaqueLayer(DisplayNode& picture, Size size, double scale) const;
    void layOutLayers();
    void setShown(const Layer& layer, bool shown);

    Stage& displayRoot_;
    ScreenSquare square_;
    std::shared_ptr<GPUSpriteRenderStage> gpuStage_;
    Layer backgroundLayer_;
    Layer logoLayer_;
    Layer chatBgLayer_;
    std::shared_ptr<GPUSprite> backgroundSprite_;
    std::shared_ptr<GPUSprite> background2_;
};

} // namespace zoltary
