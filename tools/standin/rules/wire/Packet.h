/*
 * Numbers the frame types for both directions; the number is the second four-byte field of a
 * frame's header. Both ends have to agree on these values, so renumbering one breaks the exchange.
 * Reader casts the received number without looking it up, so a Packet may hold a value that is not
 * listed here.
 */
#pragma once

#include <cstdint>

namespace standin {

// A request and the notice that confirms it share one type.
enum class Packet : int32_t {
    Ping = 0,
    LoginAnswer = 1,
    GuestLogin = 2,
    SocialLogin = 3,
    DailyBonus = 4,

    Chat = 10,
    TypingColor = 12,

    TakeSeat = 21,
    SeatTaken = 22,
    LeaveSeat = 23,
    GameStart = 24,
    GameClose = 25,

    Account = 30,

    Turn = 40,
    Money = 41,
    Prison = 42,
    PrisonRoll = 43,
    Bail = 44,
    Buy = 45,
    Sell = 46,
    Build = 47,
    Compass = 48,
    Exchange = 49,
    ExchangeDone = 50,
    ExchangeCancel = 51,
    ExchangeAccept = 52,
    EndTurn = 53,
    Arrived = 54,
    LeaveGame = 55,
    Card = 56,
    Rent = 57,
    EndGame = 58,
    Deadline = 59,
    TurnState = 60,

    RacketDemand = 80,
    RacketAnswer = 81,
    // Energy and Risk compare equal, so only the direction tells them apart, and one switch cannot
    // have a case for both.
    Energy = 90, // from the server
    Risk = 90,   // from the client

    Purchase = 100,
    // Carries the end times of all three statuses, while GameStatuses carries flags for mafia and
    // bonus alone.
    TimedStatuses = 101,
    GameStatuses = 102,
    TopListsRequest = 110,
    TopLists = 111,
    Raid = 120,
    RaidResult = 121,

    MessageCounts = 130,
    MessagesRequest = 131,
    Messages = 133,
    MessageOperation = 134,
    SendMessage = 135,
    NewMessage = 136,

    ToggleFriend = 140,
    Friends = 141,
    FriendsRequest = 142,
    Presents = 150,
    PresentsRequest = 151,
    BuyPresent = 152,
    ShopPresents = 154,

    Watch = 160,
    Restore = 161,
    GamesRequest = 162,
    Games = 163,

    Mortgage = 170,
    BuyBack = 171,

    GoldCredited = 180,
    ExchangeGold = 181,
    Receipt = 182,
    // Answers each accepted receipt, also a repeated one, whereas GoldCredited is sent the first
    // time only.
    ReceiptAnswer = 183,

    DrawRequest = 190,
    DrawAccept = 191,
    DrawReject = 192,

    BanFromChat = 200,
    Ban = 201,
    Refusal = 300,
    ErrorReport = 301,
    Avatar = 400,
};

} // namespace standin
