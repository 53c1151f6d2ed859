#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class GamesInfoEvent;
class TileGrid;
class UserDataManager;

/// The running games, of which a VIP may watch one.
class GamePreviewWindow : public UIComponent {
public:
    /// A player without the VIP status asked to watch.
    static constexpr std::string_view CANCEL = "cancel";

    explicit GamePreviewWindow(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// Asks for the list, and stays empty until it arrives.
    void show();

protected:
    void createChildren() override;
    void initialize() override;

private:
    void showGames(const GamesInfoEvent& event);
    void observe(const Event& event);

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<TileGrid> tiles_;
};

} // namespace zoltary
