/*
 * Keeps one shared record per user id. getOrAddUser() finds or makes a record and passes it
 * through addUser(), which also detaches a different record that held the id before.
 */
#include "tenura/user/UserDataManager.h"

#include "core/ioc/Context.h"
#include "tenura/lobby/SittingPlaceModel.h"

#include <utility>

namespace zoltary {

void UserDataManager::describeClass(ClassBuilder<UserDataManager>& type) {
    type.named("UserDataManager");
}

void UserDataManager::addUser(std::shared_ptr<UserData> user) {
    const std::shared_ptr<UserData> former = std::exchange(users_[user->userId], user);
    if (!former || former == user)
        return;
    // Friends hold each other, which would keep the former record for ever.
    former->friendsList.clear();
    // The seat would otherwise stay tied to the replaced record.
    if (former->sittingPalce)
        former->sittingPalce->vacate();
}

std::shared_ptr<UserData> UserDataManager::getUserById(int32_t id) const {
    const auto found = users_.find(id);
    return found == users_.end() ? nullptr : found->second;
}

std::shared_ptr<UserData> UserDataManager::getOrAddUser(int32_t id) {
    auto user = findUser(id);
    if (!user)
        user = make<UserData>(id);
    // Needed for a found user too: myUserData may not be in the map yet. For a record already
    // there this changes nothing.
    addUser(user);
    return user;
}

} // namespace zoltary
