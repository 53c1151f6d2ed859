/*
 * Holds the root container, drives the frames and swaps the scenes. In each frame the clock
 * advances first, then the container's update runs between the GPU's clear and present. Both forms
 * of setScene end in show, unless the current scene is final. The container is scaled to the
 * screen's height, and the scene's view is shifted to the middle.
 */
#include "ui/display/DisplayManager.h"

#include "core/ioc/Context.h"
#include "core/utils/WorldTimeController.h"
#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "platform/gpu/GpuContext.h"
#include "platform/time/Clock.h"
#include "ui/display/ScreenSquare.h"
#include "ui/gpuUi/DicesRenderer.h"
#include "ui/gpuUi/GpuController.h"
#include "ui/scenes/AbstractScene.h"

namespace zoltary {

void DisplayManager::describeClass(ClassBuilder<DisplayManager>& type) {
    type.named("display.ui.DisplayManager")
        .injected(&DisplayManager::stage)
        .injected(&DisplayManager::worldTimeController);
}

void DisplayManager::construct() {
    // Comes first, because the stage it fills in is used just below.
    inject(*this);
    container = make<UIComponent>();
    gpuController = make<GpuController>(*stage);
    container->addComponent(gpuController);
    container->addComponent(share(DicesRenderer::isntance()));
    fitToScreen();
    stage->addChild(container);

    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, &DisplayManager::runFrame});
    stage->addEventListener(Stage::RESIZE, {this, &DisplayManager::resizeScene});
    stage->addEventListener(Stage::FULL_SCREEN, {this, &DisplayManager::fitToScreen});
}

void DisplayManager::runFrame() {
    worldTimeController->updateTime();
    // Time goes on even while there is no usable GPU context to draw with.
    if (!gpuController->isInit || gpuController->context3D->isDisposed())
        return;
    gpuController->clear();
    // A fault in one of the scene's components must not freeze the layers and the dice, drawn before it.
    runGuarded([this] { container->update(worldTimeController->worldStep); });
    gpuController->present();
}

void DisplayManager::setScene(AbstractScene& scene) {
    requestedScene_.clear();
    if (!isLocked())
        show(scene);
}

void DisplayManager::setScene(const std::string& sceneId) {
    requestedScene_ = sceneId;
    // Tested before the lookup, so once a final scene is shown an unknown id throws nothing.
    if (isLocked())
        return;
    // The cast also gives null for an object that is not a scene.
    auto* scene = dynamic_cast<AbstractScene*>(Context::instance().getObjectById(sceneId));
    if (!scene)
        throw Error("There is no scene \"" + sceneId + "\"");
    if (scene != currentScene_)
        logDebug("showing " + sceneId);
    show(*scene);
}

bool DisplayManager::isLocked() const {
    return currentScene_ && currentScene_->isFinal();
}

void DisplayManager::show(AbstractScene& scene) {
    if (currentScene_ == &scene)
        return;
    if (currentScene_) {
        currentScene_->deactivete();
        if (currentScene_->sceneView)
            container->removeComponent(currentScene_->sceneView);
    }

    // Set before the scene's own code runs, so that a setScene call made from there finds this
    // scene as the current one and deactivates it. If this scene is final, such a call is refused.
    currentScene_ = &scene;
    scene.internal_initialize();
    // The scene may itself ask for another, which then has taken its place.
    if (currentScene_ == &scene)
        scene.activate();
    // The inner call has already added the other scene's view; going on would add this one beside
    // it and set the wrong frame rate.
    if (currentScene_ != &scene)
        return;
    if (!scene.sceneView)
        throw Error(simpleTypeName(typeid(scene)) + " has no view");

    container->addComponent(scene.sceneView);
    // Needed again for each scene, since the sideways shift is set on its view and not on the
    // container.
    fitToScreen();
    Clock::instance().setFrameRate(scene.frameRate());
}

void DisplayManager::resizeScene() {
    if (currentScene_)
        currentScene_->onResize();
}

void DisplayManager::fitToScreen() {
    const ScreenSquare square = ScreenSquare::of(*stage);
    container->setScale(square.scale());
    // The view lies inside the scaled container, so screen pixels are turned into its units: a
    // left edge of 380 at scale 2 becomes 190.
    if (currentScene_ && currentScene_->sceneView)
        currentScene_->sceneView->setX(square.left() / square.scale());
}

} // namespace zoltary
