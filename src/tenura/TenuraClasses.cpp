/*
 * Enters the game's classes into a ClassRegistry in three steps: the models and services, then the
 * commands as a package, then the packet listeners, which group functions add themselves. Nothing
 * is created or kept here; the registry passed in is the only state that the steps share.
 */
#include "tenura/TenuraClasses.h"

#include "core/ioc/ClassRegistry.h"
#include "tenura/core/GameData.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/DealCommands.h"
#include "tenura/core/commands/FieldCommands.h"
#include "tenura/core/commands/LobbyCommands.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/core/commands/ProfileCommands.h"
#include "tenura/core/commands/ShopCommands.h"
#include "tenura/core/commands/TurnCommands.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/net/events/Listeners.h"
#include "tenura/services/ChatService.h"
#include "tenura/services/FieldOperationsService.h"
#include "tenura/services/LoginService.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

void addTenuraClasses(ClassRegistry& registry) {
    // These are added without a package name. GameData, for one, gives its full name itself, in
    // describeClass.
    registry.add<UserDataManager, GameData, GameField, ChatModel, TableLayerModel, FieldOperationsService,
                 LoginService, ChatService>();

    // The classes of this list share the one package name at its end. A new command has to be
    // added to the list, or this function does not make it known.
    registry.addPackage<
        CommandsManager, BuyFieldCommand, SellFieldCommand, UpgradeCommand, MortgageCommand,
        RepurchaseCommand, ChangeGameStateCommand, BuyFieldCancelCommand, PopUpCancelCommand, EndTurnCommand,
        AnimationEndCommand, UnjailPayCommand, UnjailDiceCommand, RecketAnswerCommand, RiskChooseCommand,
        ExchangeFieldsCommand, ExchangeAcceptCommand, ExchangeCancelCommand, RaidCommand, DrawRequestCommand,
        DrawAccpetCommand, DrawRejectCommand, TakeSittingPlaceCommand, FreeSittingPlace,
        TopListRequestCommand, RequestGamesListCommand, RequestObserveGameCommand, SendChatMessageCommand,
        RequestOfflineMessagesCommand, OfflineMessageSendCommand, OfflineMessageOperationCommand,
        AddFriendCommand, RequestFriendsCommand, RequestPresentsCommand, BanCommand, BanChatCommand,
        BuyCommand, BuyPresentCommand, ExchangeGoldCommand>("tenura.core.commands");

    // The braces form a list of function pointers, from which auto takes its type, so every group
    // function must have exactly the same signature. A new group of listeners needs only its name
    // here.
    for (const auto addListeners :
         {addLoginListeners, addAccountListeners, addSocialListeners, addShopListeners, addLobbyListeners,
          addMessageListeners, addGameStartListeners, addTurnListeners, addPrisonListeners, addMoneyListeners,
          addFieldListeners, addDealListeners, addGameEndListeners})
        addListeners(registry);
}

} // namespace zoltary
