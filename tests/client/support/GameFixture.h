#pragma once

#include "client/support/ClientFixture.h"
#include "gameui/gameScene/GamePanels.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"

namespace zoltary {

/// The client at a table with the stand-in's computer players.
class GameFixture : public ClientFixture {
protected:
    using ClientFixture::ClientFixture;

    /// Signs in if need be, and returns as the deal-in begins. The local player has the first turn.
    void startGame(int seats = 3);
    /// For so many turns each, the computer players make a short move to where nothing happens.
    void parkRivals(int turns = 10);

    /// Until the local player has something to press. His token has then stopped, or he is in prison.
    void waitForMyTurn();
    /// The same, with his next roll ending on that field.
    void landOn(int field);
    /// Makes the choices of the turn that waits for him as a plain player would, and ends it.
    void playTurn();
    /// Declines a purchase, a risk or a hint if one is offered, so that the action panel is shown.
    void reachActionPanel();

    /// Each lets the server answer.
    void press(const DisplayNode& node);
    /// The topmost label with the text of that key.
    void press(std::string_view textKey);
    void pressTile(int field);

    /// Money, positions, owners, levels and mortgages are the server's, and the same players are in the game.
    void expectInStep();

    // The server's side.
    standin::Game& game() { return *server.gameOf(me()); }
    /// The computer players in the order of their seats, from 0.
    standin::UserId rival(int number = 0) { return game().players().at(number + 1).id; }

    // The client's side.
    GameData& gameData() const;
    Field& field(int index) const;
    PlayerData& myPlayer() const { return *gameData().myPlayerData; }
    const GamePanels& panels() const;
    bool hasChoice() const;
};

} // namespace zoltary
