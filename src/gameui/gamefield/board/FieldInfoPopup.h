#pragma once

#include "platform/events/Link.h"
#include "platform/time/Timer.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class Field;
class FieldViewBase;
class GameFieldView;

/// Holds the card of a field, and has its size.
class FieldInfoPopup : public UIComponent {
public:
    void fill(const Field& field);

protected:
    void initialize() override { setMouseInteraction(false); }
};

/// Shows the card of a tile beside it, a moment after the press.
class FieldInfoPopupController : public Object {
public:
    FieldInfoPopupController(std::shared_ptr<FieldInfoPopup> fieldInfoPopup, GameFieldView& fieldsView);

    void initShowTimer(FieldViewBase& tile);
    void hidePopUp();

private:
    static constexpr double SHOW_DELAY = 50;

    void showPopUp();

    std::shared_ptr<FieldInfoPopup> fieldInfoPopup_;
    Link<GameFieldView> fieldsView_;
    Link<FieldViewBase> fieldToSelect_;
    Timer showDelay_{Timer::Mode::Once, SHOW_DELAY, {this, &FieldInfoPopupController::showPopUp}};
};

} // namespace zoltary
