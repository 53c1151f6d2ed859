/*
 * Runs a scene's set-up once and passes activation, resizing and updates on to its view, doing
 * nothing while there is none.
 */
#include "ui/scenes/AbstractScene.h"

namespace zoltary {

void AbstractScene::internal_initialize() {
    if (initialized)
        return;
    // Set before the hooks run, so that a call from inside initialize() returns instead of
    // starting over.
    initialized = true;
    initialize();
    postInitialize();
}

void AbstractScene::activate() {
    if (sceneView)
        sceneView->activate();
}

void AbstractScene::deactivete() {
    if (sceneView)
        sceneView->deactivate();
}

void AbstractScene::onResize() {
    if (sceneView)
        sceneView->onResize();
}

void AbstractScene::update(const WorldStep& worldStep) {
    if (sceneView)
        sceneView->update(worldStep);
}

} // namespace zoltary
