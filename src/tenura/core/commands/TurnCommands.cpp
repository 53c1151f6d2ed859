/*
 * Reports the local player's choices during a turn and moves the interface along through events on
 * "game". Some commands only broadcast, others also send a packet.
 */
#include "tenura/core/commands/TurnCommands.h"

#include "core/broadcasting/Bus.h"
#include "tenura/core/commands/CommandsManager.h"

namespace zoltary {

void ChangeGameStateCommand::execute(int32_t state) {
    // The two named states restart the timer with their own length; another state is sent without
    // touching it.
    if (state == AFTER_ACTION_STATE)
        broadcast("game", DataBusEvent("changeGameTimer", "10000"));
    else if (state == EXCHANGE_STATE)
        broadcast("game", DataBusEvent("changeGameTimer", "30000"));
    send({state});
}

void BuyFieldCancelCommand::execute(bool) {
    broadcast("game", "updateActionPanel");
    // Declining has no packet of its own. The server hears only of the new state.
    CommandsManager::execute<ChangeGameStateCommand>(ChangeGameStateCommand::AFTER_ACTION_STATE);
}

void PopUpCancelCommand::execute(bool) {
    broadcast("game", "updateActionPanel");
}

void AnimationEndCommand::execute() {
    send();
    broadcast("game", "showTurnTimer");
}

void UnjailPayCommand::execute(bool) {
    send();
    broadcast("game", "onTurnEnd");
}

void UnjailDiceCommand::execute(bool) {
    // The event goes out before the packet here, while paying sends first.
    broadcast("game", "onUnjailDice");
    send();
}

void RecketAnswerCommand::execute(bool callPolice) {
    // The answer travels as a number: calling the police sends {1}, paying no heed to it {0}.
    send({callPolice ? 1 : 0});
    broadcast("game", "updateActionPanel");
}

void RiskChooseCommand::execute(int32_t risk, int32_t stake) {
    send({risk, stake});
    broadcast("game", "updateActionPanel");
}

} // namespace zoltary
