/*
 * Holds the lobby's requests for seats, top lists and running games. Each packs its arguments in
 * the order given and sends them, with no change to local state.
 */
#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

class TakeSittingPlaceCommand : public BaseNetCommand {
public:
    void execute(int32_t tableIndex, int32_t seatIndex) { send({tableIndex, seatIndex}); }
};

class FreeSittingPlace : public BaseNetCommand {
public:
    void execute() { send(); }
};

class TopListRequestCommand : public BaseNetCommand {
public:
    // Only the start of the wanted part is sent, not its length.
    void execute(int32_t listId, int32_t firstPosition) { send({listId, firstPosition}); }
};

class RequestGamesListCommand : public BaseNetCommand {
public:
    void execute() { send(); }
};

class RequestObserveGameCommand : public BaseNetCommand {
public:
    void execute(int32_t gameId) { send({gameId}); }
};

} // namespace zoltary
