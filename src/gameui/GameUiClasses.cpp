/*
 * Enters the interface's scenes and controllers in the class registry that the caller passes in.
 * Six classes go in with a dotted package name each, while LobbyScene and TableController go in
 * together without one. The package names are plain strings, so the compiler does not notice a
 * misspelt one.
 */
#include "gameui/GameUiClasses.h"

#include "core/ioc/ClassRegistry.h"
#include "gameui/autorisation/AutorisationScene.h"
#include "gameui/connectionError/ConnectionErrorScene.h"
#include "gameui/gameScene/GameScene.h"
#include "gameui/gamefield/riskUI/RiskFieldController.h"
#include "gameui/lobbyscene/LobbyScene.h"
#include "gameui/lobbyscene/table/TableController.h"
#include "gameui/preloadScreen/PreloaderScene.h"
#include "gameui/scenes/ScenesController.h"

namespace zoltary {

void addGameUiClasses(ClassRegistry& registry) {
    registry.addPackage<ScenesController>("gameui");
    registry.addPackage<PreloaderScene>("gameui.preloadScreen");
    registry.addPackage<AutorisationScene>("gameui.autorisation");
    registry.addPackage<ConnectionErrorScene>("gameui.connectionError");
    registry.addPackage<GameScene>("gameui.gameScene");
    registry.addPackage<RiskFieldController>("gameui.gamefield.riskUI");
    registry.add<LobbyScene, TableController>();
}

} // namespace zoltary
