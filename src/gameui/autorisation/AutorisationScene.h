#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/scenes/AbstractScene.h"

namespace zoltary {

class AutorisationView;
class LoginService;

/// The login screen. Broadcasts "autorised" on "global" when the server has accepted a login.
class AutorisationScene : public AbstractScene {
public:
    static void describeClass(ClassBuilder<AutorisationScene>& type);

    void activate() override;

    Link<LoginService> loginService;

protected:
    void initialize() override;

private:
    std::shared_ptr<AutorisationView> view_;
};

} // namespace zoltary
