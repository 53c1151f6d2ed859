/*
 * Connects the login view to the login service and passes the server's acceptance on as a
 * broadcast. The view is made once and kept between visits.
 */
#include "gameui/autorisation/AutorisationScene.h"

#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "gameui/autorisation/AutorisationView.h"
#include "tenura/services/LoginService.h"

namespace zoltary {

void AutorisationScene::describeClass(ClassBuilder<AutorisationScene>& type) {
    type.injected(&AutorisationScene::loginService);
}

void AutorisationScene::initialize() {
    // Must come before the view is made, because the view takes loginService in its constructor.
    inject(*this);
    sceneView = view_ = make<AutorisationView>(loginService);
    describe("global", "onServerLogin", {this, [] { broadcast("global", "autorised"); }});
}

void AutorisationScene::activate() {
    AbstractScene::activate();
    // The kept view may still be waiting from the last login.
    view_->reInit();
}

} // namespace zoltary
