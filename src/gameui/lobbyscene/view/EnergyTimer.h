#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class UserDataManager;

/// The time to the local user's next unit of energy, by the device's clock. It is hidden while none is due.
class EnergyTimer : public UIComponent {
public:
    explicit EnergyTimer(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// As HH:MM:SS; the hours wrap at 24.
    static std::string clockText(double milliseconds);

    void update(const WorldStep& worldStep = {}) override;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    static constexpr int FRAMES_PER_READING = 30;

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<Label> hint_;
    std::shared_ptr<Label> countdown_;
    int framesLeft_ = FRAMES_PER_READING;
};

} // namespace zoltary
