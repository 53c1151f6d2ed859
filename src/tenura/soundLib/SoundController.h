#pragma once

#include <memory>

namespace zoltary {

class SoundChannel;

/// The ambient music. It plays for as long as the application runs; switching it off only silences it.
class SoundController {
public:
    static constexpr double BASE_VOLUME = 0.03;

    static SoundController& instance();

    void playAmbient();
    /// Flips the switch and saves it.
    void turnMusic();
    bool isOn() const { return isOn_; }

private:
    SoundController();
    double volume() const { return isOn_ ? BASE_VOLUME : 0; }

    bool isOn_;
    std::shared_ptr<SoundChannel> channel_;
};

} // namespace zoltary
