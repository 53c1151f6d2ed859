/*
 * Gives tests the type numbers of the server's frames and a user with ready values to send. A test
 * sets the fields that matter to it, then passes notice() to the client or puts shortRecord() into
 * a list field. The default values are part of what tests expect, so a change here can break
 * comparisons elsewhere.
 */
#pragma once

#include "support/Frames.h"

namespace zoltary {

/// The types that the server sends, for frame().
struct Notice {
    // Unscoped and based on int32_t, so that a name can be passed as the type of a frame without a
    // cast.
    enum : int32_t {
        LOGIN_ANSWER = 1,
        DAILY_BONUS = 4,
        LOCALE = 5,
        CHAT_LINE = 10,
        CHAT_JOIN = 11,
        TYPING_COLOR = 12,
        SEAT_TAKEN = 22,
        SEAT_FREED = 23,
        GAME_START = 24,
        GAME_CLOSE = 25,
        USER_DATA = 30,
        TURN = 40,
        MONEY = 41,
        JAIL = 42,
        JAIL_DICE = 43,
        JAIL_PAID = 44,
        BOUGHT = 45,
        SOLD = 46,
        UPGRADED = 47,
        COMPASS = 48,
        EXCHANGE_OFFER = 49,
        EXCHANGE_DONE = 50,
        EXCHANGE_CANCELLED = 51,
        TOKEN_ARRIVED = 54,
        LEFT_GAME = 55,
        CARD = 56,
        RENT = 57,
        GAME_END = 58,
        TURN_DEADLINE = 59,
        RACKET = 80,
        RACKET_ANSWER = 81,
        ENERGY = 90,
        TIMED_STATUSES = 101,
        GAME_STATUSES = 102,
        TOP_LISTS = 111,
        RAID_RESULT = 121,
        MESSAGE_COUNTS = 130,
        MESSAGE_PAGE = 133,
        NEW_MESSAGE = 136,
        FRIENDS = 141,
        PRESENTS = 150,
        PRESENT_SENDERS = 153,
        SHOP_PRESENTS = 154,
        RESTORE = 161,
        GAMES_LIST = 163,
        MORTGAGED = 170,
        REPURCHASED = 171,
        GOLD_CREDITED = 180,
        PURCHASE_VERIFIED = 183,
        DRAW_OFFER = 190,
        DRAW_REJECTED = 192,
        REFUSAL = 300,
        AVATAR = 400,
        PROMOTION = 500,
    };
};

/// A user as the server knows him.
struct ServerUser {
    /// The frame of his full record.
    Bytes notice() const;
    /// His 19 values in a top list or a list of friends.
    PacketValues shortRecord() const;

    // Give each user in a test an id of his own, since the client's records are looked up by it.
    int32_t id = 0;
    std::string name;
    // The numbers from here to `weeklyRank` all differ, so two fields swapped on the way show up
    // in a comparison.
    int32_t gold = 100;
    int32_t gameMoney = 20'000;
    int32_t level = 2;
    int32_t experience = 30;
    int32_t experienceToLevel = 200;
    int32_t energy = 5;
    int32_t energyMax = 10;
    // The games add up: 11 won, 6 lost and 3 drawn make 20.
    int32_t played = 20;
    int32_t won = 11;
    int32_t lost = 6;
    int32_t drawn = 3;
    int32_t earned = 7000;
    int32_t rankByWinRate = 41;
    int32_t rankByMoney = 42;
    int32_t weeklyRank = 43;
    bool vip = false;
    bool mafia = false;
    bool bonus = false;
    // The one field that is sent as a real, in 8 bytes; a time such as 1.9e12 would not fit an
    // int32_t.
    double nextEnergyTime = 0;
    std::string photoUrl;
    int32_t rights = 0;
    int32_t avatar = 0;
    bool usesAvatar = false;
    // Goes out as four bytes of 255.
    int32_t typingColor = -1;
};

} // namespace zoltary
