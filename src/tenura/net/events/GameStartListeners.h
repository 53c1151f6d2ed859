#pragma once

#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

/// Base of the two notices that open a game.
class GameOpeningListener : public NoticeListener {
protected:
    /// Leaves the game that is shown, if there is one, and empties the models for the next.
    void prepareGame(int32_t gameId) const;
    /// A player who is named twice counts once.
    void seatPlayer(const std::shared_ptr<PlayerData>& player) const;
};

/// Frees the seats of the table; for its players, opens the game.
class NotifyGameStartEventListener : public GameOpeningListener {
    void apply(const PacketValues& values) override;
};

/// Rebuilds a running game, for a player who comes back and for a user who watches.
class ObserveGameInfoEventListener : public GameOpeningListener {
public:
    /// From the first restore on. A lobby that is still being built then leaves the game scene in place.
    static inline bool gameRestored = false;

private:
    void apply(const PacketValues& values) override;
};

} // namespace zoltary
