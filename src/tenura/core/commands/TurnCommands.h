#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

// An unnamed flag is the answer of the two-choice panel, which only the racket reads.

/// Tells the server what the local player is about, which sets the time he has left.
class ChangeGameStateCommand : public BaseNetCommand {
public:
    static constexpr int32_t AFTER_ACTION_STATE = 0;
    static constexpr int32_t EXCHANGE_STATE = 1;

    void execute(int32_t state);
};

class BuyFieldCancelCommand : public Object {
public:
    void execute(bool = false);
};

class PopUpCancelCommand : public Object {
public:
    void execute(bool = false);
};

class EndTurnCommand : public BaseNetCommand {
public:
    void execute() { send(); }
};

/// The local player's token has stopped.
class AnimationEndCommand : public BaseNetCommand {
public:
    void execute();
};

class UnjailPayCommand : public BaseNetCommand {
public:
    void execute(bool = true);
};

class UnjailDiceCommand : public BaseNetCommand {
public:
    void execute(bool = false);
};

class RecketAnswerCommand : public BaseNetCommand {
public:
    void execute(bool callPolice);
};

class RiskChooseCommand : public BaseNetCommand {
public:
    void execute(int32_t risk, int32_t stake);
};

} // namespace zoltary
