/*
 * Applies the server's notices about users to the shared user records and then broadcasts the
 * change. Each listener reads its values by fixed position, finds the record through
 * userDataManager and writes to it. Changes of avatar or typing colour are dropped for a user who
 * is not known, while the full record makes a new one.
 */
#include "platform/time/Clock.h"
#include "tenura/net/WireTime.h"
#include "tenura/net/events/NoticeListener.h"
#include "tenura/user/Avatars.h"
#include "tenura/user/OtherUserDataParser.h"
#include "tenura/user/TypingColors.h"

namespace zoltary {

namespace {

class GetUserDataEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const int32_t id = values.intAt(0);
        auto user = userDataManager->findUser(id);
        // A known user's record is refilled in place, so whoever already holds it sees the new
        // values.
        if (!user)
            user = make<UserData>(id);
        fill(*user, values);
        announceUser(id);
        userDataManager->addUser(user);
    }

    static void fill(UserData& user, const PacketValues& values) {
        user.userName = values.textAt(1);
        user.money_real = values.intAt(2);
        user.money_game = values.intAt(3);
        user.level = values.intAt(4);
        user.current_exp = values.intAt(5);
        user.exp_to_level = values.intAt(6);
        user.energy = values.intAt(7);
        user.energyMax = values.intAt(8);
        user.gamesPlayed = values.intAt(9);
        user.gamesWin = values.intAt(10);
        user.gamesLose = values.intAt(11);
        user.gamesDraw = values.intAt(12);
        user.moneyEarn = values.intAt(13);
        user.rankWinRate = values.intAt(14);
        user.rankMoneyGame = values.intAt(15);
        user.rankWinRateWeekly = values.intAt(16);
        // Any value but 0 switches these three statuses on, while the picture flag at 24 has to be
        // exactly 1.
        user.vipActive = values.intAt(17) != 0;
        user.mafiaActive = values.intAt(18) != 0;
        user.bonusActive = values.intAt(19) != 0;
        user.nextEnergyRegenTime = validTime(values.realAt(20));
        user.rightsLevel = values.intAt(22);
        // A colour outside the known set becomes NONE here, so the previous colour does not
        // survive a full record.
        user.typingColor = TypingColors::contains(values.intAt(25)) ? values.intAt(25) : TypingColors::NONE;
        // The picture is described by three values that are not adjacent: 21, 23 and 24.
        OtherUserDataParser::applyPicture(user, values.textAt(21), values.intAt(23), values.intAt(24) == 1);
    }
};

class ChangeAvatarInfoEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const auto user = userDataManager->getUserById(values.intAt(0));
        if (!user)
            return;
        user->avatarIndex = Avatars::validIndex(values.intAt(1));
        user->isUseAvatar = values.intAt(2) == 1;
        // The old photo is dropped before loadPhoto() runs, so the record does not keep a picture
        // that belongs to the previous choice.
        user->photo = nullptr;
        OtherUserDataParser::loadPhoto(*user);
        announceUser(user->userId);
    }
};

class ChangeTypingColorEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const auto user = userDataManager->getUserById(values.intAt(0));
        const int32_t color = values.intAt(1);
        // NONE is accepted besides the known colours, which lets a user go back to having none.
        // Any other value leaves the record as it was, unlike in the full record.
        if (!user || !(TypingColors::contains(color) || color == TypingColors::NONE))
            return;
        user->typingColor = color;
        announceUser(user->userId);
    }
};

class EnergyUpdateEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // The notice carries no user id: it is about the local user, and is dropped while his
        // record does not exist.
        const auto& user = userDataManager->myUserData;
        if (!user)
            return;
        user->energy = values.intAt(0);
        user->nextEnergyRegenTime = validTime(values.realAt(1));
        broadcast("game", "updateUserInfo");
    }
};

/// A change of anybody's statuses is announced as one of the local user's record.
class StatusListener : public NoticeListener {
protected:
    void announce() const {
        // Without a local record the new statuses are still stored, but nothing is broadcast.
        if (userDataManager->myUserData)
            broadcast("game", "updateUserInfo");
    }
};

class BonusForGameUpdateEventListener : public StatusListener {
    void apply(const PacketValues& values) override {
        // The user id follows the two flags. This notice leaves the expiry dates and the VIP
        // status alone.
        UserData& user = *userDataManager->getOrAddUser(values.intAt(2));
        user.mafiaActive = values.intAt(0) == 1;
        user.bonusActive = values.intAt(1) == 1;
        announce();
    }
};

class PaydBonusesUpdateEventListener : public StatusListener {
    void apply(const PacketValues& values) override {
        UserData& user = *userDataManager->getOrAddUser(values.intAt(3));
        user.vipExpiredDate = validTime(values.realAt(0));
        user.mafiaExpiredDate = validTime(values.realAt(1));
        user.bonusExpiredDate = validTime(values.realAt(2));

        // One reading of the clock serves all three comparisons, so equal dates give equal
        // statuses.
        const double now = Clock::instance().wallTime();
        // A status is active strictly before its date: at 1000, a date of 1500 is active and one
        // of 1000 is not. An invalid date has become 0 and counts as expired.
        user.vipActive = now < user.vipExpiredDate;
        user.mafiaActive = now < user.mafiaExpiredDate;
        user.bonusActive = now < user.bonusExpiredDate;
        announce();
    }
};

} // namespace

// A new listener has to be added to this list to be registered with the others.
void addAccountListeners(ClassRegistry& registry) {
    registry.addPackage<GetUserDataEventListener, ChangeAvatarInfoEventListener,
                        ChangeTypingColorEventListener, EnergyUpdateEventListener,
                        BonusForGameUpdateEventListener, PaydBonusesUpdateEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
