/*
 * Declares the requests that concern other players: exchanges, raids and draws. Proposals and
 * raids read their values from a model, while the answers send none.
 */
#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

struct ExchangeFieldsModel;
struct MafiaModel;

// What one player proposes to, or tries on, the others.

class ExchangeFieldsCommand : public BaseNetCommand {
public:
    void execute(const ExchangeFieldsModel& proposal);
};

class ExchangeAcceptCommand : public BaseNetCommand {
public:
    // The answer does not say which proposal it accepts.
    void execute() { send(); }
};

class ExchangeCancelCommand : public BaseNetCommand {
public:
    void execute() { send(); }
};

class RaidCommand : public BaseNetCommand {
public:
    // Needs a chosen player, as his id is read without a null check.
    void execute(const MafiaModel& choice);
};

class DrawRequestCommand : public BaseNetCommand {
public:
    void execute() { send(); }
};

class DrawAccpetCommand : public BaseNetCommand {
public:
    void execute() { send(); }
};

class DrawRejectCommand : public BaseNetCommand {
public:
    void execute() { send(); }
};

} // namespace zoltary
