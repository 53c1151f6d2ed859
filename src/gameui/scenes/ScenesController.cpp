#include "gameui/scenes/ScenesController.h"

#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "ui/display/DisplayManager.h"
#include "ui/scenes/AbstractScene.h"
#include "ui/style/StylesCollector.h"

namespace zoltary {

void ScenesController::describeClass(ClassBuilder<ScenesController>& type) {
    type.property("displayManager", &ScenesController::displayManager)
        .injected(&ScenesController::styleCollector)
        .operation("initialize", &ScenesController::initialize);
}

void ScenesController::construct() {
    inject(*this);
}

void ScenesController::initialize() {
    describe("vfs", "complete", {this, &ScenesController::onResourcesReady});
    describe("global", "autorised", {this, &ScenesController::onAutorised});
    describe("global", "sceneChange", {this, &ScenesController::onSceneChange});
}

void ScenesController::showConnectionError() {
    displayManager->setScene("connectionErrorScene");
}

void ScenesController::onResourcesReady() {
    styleCollector->currentStyles();
    displayManager->setScene("autorisationScene");
}

void ScenesController::onAutorised() {
    AbstractScene& lobby = *beanById<AbstractScene>("lobbyScene");
    if (!lobby.isBuilt()) {
        // The login screen stays while the lobby builds itself; the lobby then asks to be shown.
        lobby.internal_initialize();
        lobby.activate();
    } else if (displayManager->requestedScene() != "gameScene") {
        displayManager->setScene("lobbyScene");
    }
}

void ScenesController::onSceneChange(const DataBusEvent& event) {
    displayManager->setScene(event.data);
}

} // namespace zoltary
