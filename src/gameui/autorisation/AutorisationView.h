#pragma once

#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

class AwaitAutorisation;
class Bitmap;
class LoginService;

/// Offers the social and the guest login, and then waits until the scene is left. Making it starts the silent
/// check for a social login that is still valid.
class AutorisationView : public AbstractSceneView {
public:
    explicit AutorisationView(Link<LoginService> loginService) : loginService_(std::move(loginService)) {}

    void activate() override;
    void deactivate() override;
    void update(const WorldStep& worldStep = {}) override;

    /// Back from waiting to choosing.
    void reInit() { setWaiting(false); }

protected:
    void createChildren() override;
    void initialize() override;

private:
    void createButtons();
    void logInSocially();
    void logInAsGuest();
    void setWaiting(bool waiting);

    Link<LoginService> loginService_;
    std::shared_ptr<Bitmap> logo_;
    /// Empty while the scene is not shown, since the pictures hold words of the language in use.
    std::shared_ptr<UIComponent> buttons_;
    std::shared_ptr<AwaitAutorisation> overlay_;
    bool isGpuLogoDue_ = false;
};

} // namespace zoltary
