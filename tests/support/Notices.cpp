/*
 * Turns a ServerUser into the two forms in which a user is sent: notice() gives a whole frame with
 * his full record, shortRecord() gives bare values to be laid into a list. Fields have no names on
 * the wire, so the order of the values is the format. The two orders differ, and a change to one
 * says nothing about the other.
 */
#include "support/Notices.h"

namespace zoltary {

Bytes ServerUser::notice() const {
    // Flags are turned into int32_t because frame() has no kind for bool; they take 4 bytes as 0
    // or 1.
    return frame(Notice::USER_DATA, {id,
                                     name,
                                     gold,
                                     gameMoney,
                                     level,
                                     experience,
                                     experienceToLevel,
                                     energy,
                                     energyMax,
                                     played,
                                     won,
                                     lost,
                                     drawn,
                                     earned,
                                     rankByWinRate,
                                     rankByMoney,
                                     weeklyRank,
                                     int32_t{vip},
                                     int32_t{mafia},
                                     int32_t{bonus},
                                     nextEnergyTime,
                                     photoUrl,
                                     rights,
                                     avatar,
                                     int32_t{usesAvatar},
                                     typingColor});
}

PacketValues ServerUser::shortRecord() const {
    // An empty photo address goes out as the text NULL here, while notice() sends it empty. The
    // energy fields, mafia, bonus, rights and typing colour are left out.
    return {id,
            name,
            level,
            photoUrl.empty() ? "NULL" : photoUrl,
            int32_t{vip},
            experience,
            experienceToLevel,
            played,
            won,
            lost,
            drawn,
            earned,
            gold,
            gameMoney,
            rankByWinRate,
            rankByMoney,
            weeklyRank,
            avatar,
            int32_t{usesAvatar}};
}

} // namespace zoltary
