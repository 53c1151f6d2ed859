#pragma once

#include "core/ioc/ClassFwd.h"
#include "tenura/user/UserData.h"

#include <unordered_map>

namespace zoltary {

/// Every user the client has heard of. Records are updated in place and never dropped.
class UserDataManager : public Object {
public:
    static void describeClass(ClassBuilder<UserDataManager>& type);

    /// Replaces a record of the same id.
    void addUser(std::shared_ptr<UserData> user);
    std::shared_ptr<UserData> getUserById(int32_t id) const;
    /// The same, but the local user is myUserData even before that record has joined the others.
    std::shared_ptr<UserData> findUser(int32_t id) const {
        return isLocalUser(id) ? myUserData : getUserById(id);
    }
    /// As findUser(), with a new record for a user who is not known. The record is among the others
    /// afterwards.
    std::shared_ptr<UserData> getOrAddUser(int32_t id);

    bool isLocalUser(int32_t id) const { return myUserData && myUserData->userId == id; }
    /// The record of myUserData; throws before the first login.
    UserData& localUser() const { return *Link<UserData>(myUserData); }

    /// Absent until the first login answer. Each answer makes a new record, which joins the others when its
    /// account data arrives.
    std::shared_ptr<UserData> myUserData;

private:
    std::unordered_map<int32_t, std::shared_ptr<UserData>> users_;
};

} // namespace zoltary
