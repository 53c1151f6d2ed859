/*
 * Turns a user's presents into tiles that carry the sender's name and lead to his profile.
 */
#include "gameui/lobbyscene/profileWindow/ProfilePresentsPage.h"

#include "gameui/lobbyscene/shop/PresentView.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"

namespace zoltary {

void ProfilePresentsPage::addTiles(const UserData& user) {
    for (const PresentData& present : user.presentsList) {
        // Without a sender there is no name to write and no profile to open, so the present gets
        // no tile.
        if (!present.sender)
            continue;
        const auto sender = share(*present.sender);
        const auto tile = make<PresentView>(present);
        const auto label =
            tile->addChild(boldLabel("from: " + sender->getShortName(), 15, 0xFFFFFF, textShadow()));
        label->keepIn(inset(tile->area(), 1), Anchor::BOTTOM);
        addProfileTile(tile, sender);
    }
}

} // namespace zoltary
