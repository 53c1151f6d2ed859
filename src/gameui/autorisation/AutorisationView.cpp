/*
 * Leads the player from a choice of two logins to a waiting state. The social path runs through
 * the web view flows, which report back by COMPLETE, and then reads SocialLogin::current(); the
 * guest path takes its credentials directly. Both set FlashVars::isGuest, switch to waiting and
 * end in the same call of the login service. Nothing here handles the answer: reInit() brings the
 * buttons back when the scene is activated again.
 */
#include "gameui/autorisation/AutorisationView.h"

#include "core/utils/DefaultDimension.h"
#include "core/utils/FlashVars.h"
#include "gameui/autorisation/AwaitAutorisation.h"
#include "gameui/autorisation/GuestCredentials.h"
#include "gameui/webView/Auth.h"
#include "gameui/webView/CheckLogin.h"
#include "gameui/webView/SocialLogin.h"
#include "gameui/webView/StageWebViewController.h"
#include "tenura/services/LoginService.h"
#include "ui/Toolkit.h"
#include "ui/gpuUi/GpuController.h"

#include <utility>

namespace zoltary {
namespace {

constexpr double LOGO_SCALE = 0.7;
constexpr double LOGO_TOP = 250;
constexpr double BUTTON_GAP = 15;

template <class Flow>
Flow& flow() {
    return *StageWebViewController::intance().getWebView<Flow>();
}

} // namespace

void AutorisationView::createChildren() {
    setSize(DefaultDimension::DESIGN_SIZE, DefaultDimension::DESIGN_SIZE);
    logo_ = addChild(createPicture("res/tenura/zoltary.png"));
    logo_->setScale(LOGO_SCALE);
    logo_->setY(LOGO_TOP);
    centreX(logo_, area());
    buttons_ = addComponent(make<UIComponent>());
    // Only made here; setWaiting() puts it on the view and takes it off.
    overlay_ = make<AwaitAutorisation>(styles().getStyle("autorisation"));
}

void AutorisationView::initialize() {
    flow<Auth>().addEventListener(Event::COMPLETE, {this, &AutorisationView::logInSocially});
    // COMPLETE says only that the check has ended, so isLogin has to be asked for its result. Both
    // listeners are added before execute(), so that a check which ends at once is still heard.
    flow<CheckLogin>().addEventListener(Event::COMPLETE, {this, [this] {
                                                              if (flow<CheckLogin>().isLogin)
                                                                  logInSocially();
                                                          }});
    flow<CheckLogin>().execute();
}

void AutorisationView::activate() {
    AbstractSceneView::activate();
    GpuController::instance().hideLogo();
    GpuController::instance().setSecondBackgroundVisible(false);
    createButtons();
}

void AutorisationView::deactivate() {
    AbstractSceneView::deactivate();
    // Drops a request that no frame has served yet, or the logo would come up after the next
    // activation.
    isGpuLogoDue_ = false;
    GpuController::instance().hideLogo();
    buttons_->removeComponents();
}

void AutorisationView::createButtons() {
    // Clears the row first, so that a repeated call cannot leave two pairs of buttons.
    buttons_->removeComponents();
    const std::string& locale = Texts::instance().currentLang();
    // The language is part of the picture's name: "en" gives "fbbutton_en".
    const auto social = buttons_->addComponent(make<BgSpriteButton>("fbbutton_" + locale));
    const auto guest = buttons_->addComponent(make<BgSpriteButton>("guestbutton_" + locale));
    placeRow({social, guest}, BUTTON_GAP, inset(area(), BUTTON_GAP), Anchor::BOTTOM);
    onPress(social, {this, [] { flow<Auth>().execute(); }});
    onPress(guest, {this, &AutorisationView::logInAsGuest});
}

void AutorisationView::update(const WorldStep& worldStep) {
    AbstractSceneView::update(worldStep);
    // setWaiting() only asks for the logo, and the next frame shows it. The exchange resets the
    // flag, so one request shows it once.
    if (std::exchange(isGpuLogoDue_, false))
        GpuController::instance().showLogo();
}

void AutorisationView::logInSocially() {
    const auto login = SocialLogin::current();
    // Without a stored login the buttons simply stay as they are.
    if (!login)
        return;
    FlashVars::isGuest = false;
    setWaiting(true);
    loginService_->login(login->userId, login->token, true);
}

void AutorisationView::logInAsGuest() {
    FlashVars::isGuest = true;
    const GuestCredentials guest = GuestCredentials::obtain();
    setWaiting(true);
    loginService_->login(guest.login, guest.password, false);
}

// Swaps the logo and buttons for the overlay, or back. It also runs with false on activations that
// follow no login, when the overlay is not on the view.
void AutorisationView::setWaiting(bool waiting) {
    setMouseInteraction(!waiting);
    logo_->setVisible(!waiting);
    buttons_->setVisible(!waiting);
    isGpuLogoDue_ = waiting;
    if (waiting)
        addComponent(overlay_);
    else
        removeComponent(overlay_);
}

} // namespace zoltary
