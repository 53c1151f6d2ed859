#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

class UserData;
class UserDataManager;
struct PresentData;

// Each takes the gold at once; the server's next account record corrects the balance.

/// Takes a kind of BuyConstants with a period or an energy pack. Does nothing without enough gold.
class BuyCommand : public BaseNetCommand {
public:
    static void describeClass(ClassBuilder<BuyCommand>& type);

    void execute(int32_t kind, int32_t value);

    Link<UserDataManager> userDataManager;
};

/// The caller checks the balance.
class BuyPresentCommand : public BaseNetCommand {
public:
    static void describeClass(ClassBuilder<BuyPresentCommand>& type);

    void execute(const UserData& receiver, const PresentData& present);

    Link<UserDataManager> userDataManager;
};

/// Turns gold into game money. The caller checks the balance.
class ExchangeGoldCommand : public BaseNetCommand {
public:
    static void describeClass(ClassBuilder<ExchangeGoldCommand>& type);

    void execute(int32_t gold);

    Link<UserDataManager> userDataManager;
};

} // namespace zoltary
