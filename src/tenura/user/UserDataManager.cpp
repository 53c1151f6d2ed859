#include "tenura/user/UserDataManager.h"

#include "core/ioc/Context.h"

namespace zoltary {

void UserDataManager::describeClass(ClassBuilder<UserDataManager>& type) {
    type.named("UserDataManager");
}

void UserDataManager::addUser(std::shared_ptr<UserData> user) {
    const int32_t id = user->userId;
    users_[id] = std::move(user);
}

std::shared_ptr<UserData> UserDataManager::getUserById(int32_t id) const {
    const auto found = users_.find(id);
    return found == users_.end() ? nullptr : found->second;
}

std::shared_ptr<UserData> UserDataManager::getOrAddUser(int32_t id) {
    auto& user = users_[id];
    if (isLocalUser(id))
        user = myUserData;
    else if (!user)
        user = make<UserData>(id);
    return user;
}

} // namespace zoltary
