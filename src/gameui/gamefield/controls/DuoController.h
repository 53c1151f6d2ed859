#pragma once

#include "gameui/gamefield/controls/PanelButtons.h"
#include "tenura/core/commands/CommandsManager.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// The two-choice panel. It does not hide itself after a choice: the commands and the game screen do.
class DuoController : public UIComponent {
public:
    /// Shows the panel with both buttons enabled. The first command is run with true, the second with false.
    template <class Command1, class Command2>
    void setStatus(const std::string& label1, const std::string& label2) {
        choice1_ = [] { CommandsManager::execute<Command1>(true); };
        choice2_ = [] { CommandsManager::execute<Command2>(false); };
        offer(label1, label2);
    }

    /// Side by side, and large enough for a finger.
    void fsMode();
    /// One above the other, for a narrow margin.
    void linearLayout();
    /// Labels larger than usual, for a panel that is shown smaller than its design.
    void enlargeLabels(double factor) { buttons_.enlargeLabels(factor); }

    std::shared_ptr<SpriteButton> button1;
    std::shared_ptr<SpriteButton> button2;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    enum class Arrangement { Centred, Row, Column };

    void offer(const std::string& label1, const std::string& label2);

    PanelButtons buttons_;
    Arrangement arrangement_ = Arrangement::Centred;
    void (*choice1_)() = [] {};
    void (*choice2_)() = [] {};
};

} // namespace zoltary
