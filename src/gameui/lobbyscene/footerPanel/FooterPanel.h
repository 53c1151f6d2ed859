#pragma once

#include "tenura/core/events/LobbyEvents.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class BgSpriteButton;
class Bitmap;
class FooterButton;
class FooterUserView;

/// The five top lists, seven players at a time, and the button that invites friends.
class FooterPanel : public UIComponent {
public:
    /// A UserDataEvent with the player that was pressed.
    static constexpr std::string_view SELECT_USER = "selectUser";

protected:
    void createChildren() override;
    void initialize() override;

private:
    void addTabs();
    void addSlots();
    void addButtons();
    void placeInRow(DisplayNode& node, double x) const;

    void changePage(int32_t page);
    void scrollTo(int32_t index);
    void show(const UserList& userDatas);
    void onTopList(const TopListEvent& event);

    TopListEvent::Lists topList_;
    int32_t currentPage_ = 0;
    /// The place in the list that the first slot shows.
    int32_t currentElementIndex_ = 0;
    std::shared_ptr<Bitmap> background_;
    std::vector<std::shared_ptr<FooterButton>> tabs_;
    std::vector<std::shared_ptr<FooterUserView>> slots_;
    std::shared_ptr<BgSpriteButton> leftArrow_;
    std::shared_ptr<BgSpriteButton> rightArrow_;
};

} // namespace zoltary
