#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class BgSpriteButton;
class ConnectionManager;

/// The six buttons beside the lobby. Five of them only ask on the bus for a window; the sixth signs out.
class LobbyControlMenu : public UIComponent {
public:
    static void describeClass(ClassBuilder<LobbyControlMenu>& type);

    /// Never shown: the player's picture opens the profile.
    std::shared_ptr<BgSpriteButton> openProfileButton;
    std::shared_ptr<BgSpriteButton> viewCurrentGames;
    std::shared_ptr<BgSpriteButton> magazineButton;
    std::shared_ptr<BgSpriteButton> helpButton;
    std::shared_ptr<BgSpriteButton> refillButton;
    std::shared_ptr<BgSpriteButton> buttonSettings;
    std::shared_ptr<BgSpriteButton> exitButton;
    Link<ConnectionManager> connectionManager;

protected:
    void createChildren() override;

private:
    std::shared_ptr<BgSpriteButton> addButton(const std::string& symbol, int column, int row, Handler action);
    Handler askFor(std::string_view request) const;
    void exit();
    void onLoggedOut(const Event& event);
};

} // namespace zoltary
