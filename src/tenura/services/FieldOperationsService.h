#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/events/Link.h"
#include "tenura/operations/FieldOperations.h"

#include <optional>

namespace zoltary {

class GameField;

/// Applies what the server has confirmed to a city or a transport field, pays the player and writes the log.
class FieldOperationsService : public Object {
public:
    static void describeClass(ClassBuilder<FieldOperationsService>& type);

    void initialize();

    void buyField(Field& field, PlayerData& buyer);
    void sellField(Field& field, PlayerData& seller);
    /// Pays out half the buy price.
    void mortgageFeld(Field& field, PlayerData& player);
    /// Charges the whole buy price.
    void repurchaseField(Field& field, PlayerData& player);

    Link<GameField> gameField;
    Link<GameData> gameData;

private:
    std::optional<SellFieldOperation> sale_;
};

} // namespace zoltary
