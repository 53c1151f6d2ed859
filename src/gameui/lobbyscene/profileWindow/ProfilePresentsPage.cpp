#include "gameui/lobbyscene/profileWindow/ProfilePresentsPage.h"

#include "gameui/lobbyscene/shop/PresentView.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"

namespace zoltary {

void ProfilePresentsPage::initialize() {
    describe("game", "updatePresentsList", {this, &ProfilePresentsPage::fill});
}

void ProfilePresentsPage::show(std::shared_ptr<UserData> user) {
    user_ = std::move(user);
    scrollToTop();
    fill();
}

void ProfilePresentsPage::fill() {
    if (!user_)
        return;
    clear();
    for (const PresentData& present : user_->presentsList) {
        if (!present.sender)
            continue;
        const auto sender = share(*present.sender);
        const auto tile = make<PresentView>(present);
        const auto label =
            tile->addChild(boldLabel("from: " + sender->getShortName(), 15, 0xFFFFFF, textShadow()));
        label->keepIn(inset(tile->area(), 1), Anchor::BOTTOM);
        onPress(tile, {this, [sender] {
                           broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, sender));
                       }});
        add(tile);
    }
}

} // namespace zoltary
