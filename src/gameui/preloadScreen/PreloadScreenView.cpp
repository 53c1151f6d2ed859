#include "gameui/preloadScreen/PreloadScreenView.h"

#include "core/broadcasting/BusEvents.h"
#include "core/utils/DefaultDimension.h"
#include "platform/symbols/SymbolRegistry.h"
#include "ui/components/Placement.h"
#include "ui/controls/Progress.h"
#include "ui/gpuUi/GpuController.h"
#include "ui/style/StylesCollector.h"

namespace zoltary {

void PreloadScreenView::createChildren() {
    setMouseInteraction(false);
    bar_ = addComponent(make<Progress>(styles().getStyle("preloadProgress")));
    if (GpuController::instance().isInit)
        buildGpuLayers();
    else
        GpuController::instance().addEventListener(Event::COMPLETE,
                                                   {this, &PreloadScreenView::buildGpuLayers});
}

void PreloadScreenView::onAdded() {
    AbstractSceneView::onAdded();
    placeIn(bar_, DefaultDimension::SQUARE, Anchor::BOTTOM, 10);
}

void PreloadScreenView::buildGpuLayers() {
    GpuController& gpu = GpuController::instance();
    const StyleValue* background = styles().getStyle("logoStyle")->getStyleElement("background");
    gpu.buildBackground(*background->as<std::shared_ptr<AssetLibrary>>()->createRoot());
    gpu.buildLogo();
    // With the server down, the connection error may have taken this view's place already.
    if (isActive)
        gpu.showLogo();
}

void PreloadScreenView::activate() {
    AbstractSceneView::activate();
    GpuController::instance().showLogo();
}

void PreloadScreenView::deactivate() {
    AbstractSceneView::deactivate();
    if (!std::exchange(hasRegisteredFonts_, true))
        registerFonts();
    GpuController::instance().hideLogo();
    removeComponent(bar_);
}

void PreloadScreenView::registerFonts() {
    const SymbolRegistry& symbols = SymbolRegistry::instance();
    for (const char* font :
         {"$Meiryo", "$Trebuchet_MS_bold", "$Trebuchet_MS_Regular", "$MicrosoftNeoGothic"}) {
        // A connection error ends the preloader before the pack is in; its text then uses the default family.
        if (symbols.contains(font))
            symbols.registerFont(font);
    }
}

void PreloadScreenView::showProgress(const ProgressBusEvent& event) {
    bar_->setProgress(event.loaded / event.total);
}

} // namespace zoltary
