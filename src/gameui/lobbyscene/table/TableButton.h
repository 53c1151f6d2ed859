#pragma once

#include "ui/controls/BgButton.h"

namespace zoltary {

class Moderator;
class SittingPlaceModel;

/// A seat at a lobby table, with its sitter's name under it.
class TableButton : public BgButton {
public:
    /// Sent on a press; bubbles.
    static constexpr std::string_view SELECT = "select";

    explicit TableButton(int32_t sittingPlaceIndex);

    /// Shows that seat from now on, through every change of its sitter.
    void setModel(SittingPlaceModel& seat);
    void sitDown(const std::string& name);
    void sitUp();

    Link<SittingPlaceModel> sittingPlaceModel;
    /// Whether a sitter is shown.
    bool selected = false;

protected:
    void initialize() override;

private:
    void showSitter();

    std::shared_ptr<Label> nameLabel_;
    std::shared_ptr<Moderator> moderator_;
};

} // namespace zoltary
