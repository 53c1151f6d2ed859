#pragma once

namespace zoltary {

class Field;
class GameData;
class PlayerData;

// Both trust the server's confirmation: they check neither money nor owner.

class BuyFieldOperation {
public:
    static void execute(PlayerData& buyer, Field& field);
};

/// Sells the top building, or the field itself when it has none. Broadcasts nothing.
class SellFieldOperation {
public:
    explicit SellFieldOperation(GameData& gameData) : gameData_(gameData) {}

    void execute(PlayerData& seller, Field& field);

private:
    void giveUp(PlayerData& seller, Field& field);

    GameData& gameData_;
};

} // namespace zoltary
