#include "gameui/preloadScreen/PreloaderScene.h"

#include "core/broadcasting/Bus.h"
#include "gameui/preloadScreen/PreloadScreenView.h"
#include "tenura/soundLib/SoundController.h"

namespace zoltary {

void PreloaderScene::initialize() {
    const auto view = make<PreloadScreenView>();
    describe("vfs", "progress", {view.get(), &PreloadScreenView::showProgress});
    SoundController::instance().playAmbient();
    sceneView = view;
}

} // namespace zoltary
