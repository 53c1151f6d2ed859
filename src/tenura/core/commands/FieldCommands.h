#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

class Field;
class GameData;

// Each takes a wait of the input lock. The board changes only when the server confirms.

/// Buys the field that the local player stands on.
class BuyFieldCommand : public BaseNetCommand {
public:
    void execute(bool = true);
};

/// Sells the top building, or the field itself when it has none.
class SellFieldCommand : public BaseNetCommand {
public:
    static void describeClass(ClassBuilder<SellFieldCommand>& type);

    void execute(const Field& field);

    Link<GameData> gameData;
};

/// Does nothing at all for a field at the top level.
class UpgradeCommand : public BaseNetCommand {
public:
    static void describeClass(ClassBuilder<UpgradeCommand>& type);

    void execute(const Field& field);

    Link<GameData> gameData;
};

class MortgageCommand : public BaseNetCommand {
public:
    void execute(const Field& field);
};

/// Buys a mortgaged field back.
class RepurchaseCommand : public BaseNetCommand {
public:
    void execute(const Field& field);
};

} // namespace zoltary
