/*
 * Puts the error service into the context, makes the lobby's view and hands its tables section to
 * the table controller.
 */
#include "gameui/lobbyscene/LobbyScene.h"

#include "core/ioc/Context.h"
#include "gameui/errorService/ErrorServiceInstance.h"
#include "gameui/lobbyscene/LobbySceneView.h"
#include "gameui/lobbyscene/table/TableController.h"
#include "gameui/lobbyscene/table/TablesLayer.h"

namespace zoltary {

void LobbyScene::describeClass(ClassBuilder<LobbyScene>& type) {
    type.named("gameui.lobbyscene.LobbyScene");
}

void LobbyScene::initialize() {
    addToContext(make<ErrorServiceInstance>());
}

void LobbyScene::postInitialize() {
    // The view must already have its tables section when make() returns, as the next line uses it.
    sceneView = view_ = make<LobbySceneView>();
    bean<TableController>()->initialize(*view_->tablesSectionView);
}

bool LobbyScene::isBuilt() const {
    // A view alone is not enough, since its last build stage sets created.
    return view_ && view_->created;
}

} // namespace zoltary
