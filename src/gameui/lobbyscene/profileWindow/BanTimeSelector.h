#pragma once

#include "ui/components/UIComponent.h"

#include <array>

namespace zoltary {

class TextField;

/// Asks a moderator how long a ban is to last. The inputs keep their texts from one opening to the next.
class BanTimeSelector : public UIComponent {
public:
    enum class Command { Ban, BanChat };

    void show(int32_t userId, Command command);

protected:
    void createChildren() override;

private:
    /// In seconds; the largest that fits stands for anything longer.
    int32_t duration() const;
    void confirm();

    /// From the days to the seconds.
    std::array<std::shared_ptr<TextField>, 4> inputs_;
    int32_t userId_ = 0;
    Command command_ = Command::Ban;
};

} // namespace zoltary
