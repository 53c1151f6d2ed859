#pragma once

#include "platform/events/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace zoltary {

/// Plays the short effects by id.
class SoundManager : public Object {
public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view STEP = "step";
    static constexpr std::string_view TURN = "turn";
    static constexpr std::string_view MONEY_ADD = "moneyAdd";
    static constexpr std::string_view MONEY_SUB = "moneySub";
    static constexpr std::string_view TICK_TACK = "ticTac";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view LOSE = "lose";
    static constexpr std::string_view DEALING_CARD = "card_dealing";
    static constexpr std::string_view WARP = "warp";

    static SoundManager& isntance();

    /// Times are milliseconds. With a duration the effect loops until it has passed; with `isStop` the id's
    /// previous sound ends first.
    void play(std::string_view id, double offset = 0, double duration = 0, double volume = 0.8,
              bool isStop = false);
    /// Stops the id's most recent sound; an older one plays to its end.
    void stop(std::string_view id);

    bool isOn() const { return isOn_; }
    void setOn(bool on);
    /// Gives the new state.
    bool switchSound();

private:
    struct Effect;

    SoundManager();
    ~SoundManager() override;

    /// Decodes the sound at its first use. Absent while no asset library holds it.
    Effect* load(std::string_view id);

    bool isOn_;
    std::map<std::string, std::unique_ptr<Effect>, std::less<>> effects_;
};

} // namespace zoltary
