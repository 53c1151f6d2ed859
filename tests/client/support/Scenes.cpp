/*
 * Links test code to the client's scenes and lobby: one function names the current scene, the
 * other takes a seat by running the client's own command.
 */
#include "client/support/Scenes.h"

#include "core/ioc/Context.h"
#include "platform/events/Errors.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/LobbyCommands.h"
#include "tenura/lobby/TableLayerModel.h"
#include "ui/display/DisplayManager.h"
#include "ui/scenes/AbstractScene.h"

#include <algorithm>

namespace zoltary {

std::string shownScene() {
    const auto manager = bean<DisplayManager>();
    for (const char* id :
         {"preloaderScene", "autorisationScene", "lobbyScene", "gameScene", "connectionErrorScene"}) {
        // The manager and its scene may both be missing early in the start, and then the result is
        // empty.
        if (manager && manager->currentScene() && manager->currentScene() == beanById<AbstractScene>(id))
            return id;
    }
    return {};
}

void sitAtATableOf(int seats) {
    const auto& tables = bean<TableLayerModel>()->tables;
    // The first match wins. Tables with the right number of seats but another price type are
    // passed over.
    const auto table = std::ranges::find_if(tables, [seats](const auto& candidate) {
        return candidate->sitPlacesCount == seats && candidate->priceType == TableComponentModel::GAME_MONEY;
    });
    if (table == tables.end())
        throw Error("The lobby has no table with " + std::to_string(seats) + " seats");
    CommandsManager::execute<TakeSittingPlaceCommand>((*table)->tableIndex, 0);
}

} // namespace zoltary
