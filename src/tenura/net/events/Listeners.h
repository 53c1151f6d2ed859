#pragma once

namespace zoltary {

class ClassRegistry;

// Nothing but the configuration names a packet listener, so each topic keeps its classes to itself.

void addLoginListeners(ClassRegistry& registry);
void addAccountListeners(ClassRegistry& registry);
void addSocialListeners(ClassRegistry& registry);
void addShopListeners(ClassRegistry& registry);
void addLobbyListeners(ClassRegistry& registry);
void addMessageListeners(ClassRegistry& registry);

void addGameStartListeners(ClassRegistry& registry);
void addTurnListeners(ClassRegistry& registry);
void addPrisonListeners(ClassRegistry& registry);
void addMoneyListeners(ClassRegistry& registry);
void addFieldListeners(ClassRegistry& registry);
void addDealListeners(ClassRegistry& registry);
void addGameEndListeners(ClassRegistry& registry);

inline constexpr char LISTENER_PACKAGE[] = "net.events";

} // namespace zoltary
