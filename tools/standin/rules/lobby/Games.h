#pragma once

#include "standin/rules/game/Game.h"

namespace standin {

// The running games, and who attends which.
class Games {
public:
    explicit Games(World& world);

    // Takes every player's stake and one unit of energy. `seats` holds the users by seat.
    Game& start(int32_t stake, const std::vector<UserId>& seats);
    Game& startAmongComputers(int32_t seats);
    std::vector<Game*> running() const;
    bool isPlaying(UserId user) const;
    // The game on this person's screen.
    Game* attendedBy(UserId user) const;
    // The game this person last played or watched, kept after its end until his next.
    Game* latestOf(UserId user) const;

    void list(Account& account);
    void watch(Account& account, int32_t gameId);

private:
    void keepShowcaseRunning();

    World& world_;
    Random random_;
    std::vector<std::shared_ptr<Game>> games_;
    std::map<UserId, std::shared_ptr<Game>> latest_;
    int32_t lastId_ = 0;
};

} // namespace standin
