/*
 * Handles the server's answer to a login and its suggestion of a language. The answer replaces the
 * local user's record and then either shows a connection error or announces the login and requests
 * the top list. Letters in the offline folders outlive a login and are dropped only when the
 * account changes.
 */
#include "core/net/ConnectionManager.h"
#include "tenura/config/GameSettings.h"
#include "tenura/config/Texts.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/LobbyCommands.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

namespace {

class LoginAnswerEventListener : public NoticeListener {
public:
    static void describeClass(ClassBuilder<LoginAnswerEventListener>& type) {
        // The property name is what the configuration uses to set the link, so renaming it here
        // alone would leave the link unset.
        type.extends<NoticeListener>().property("scenesController",
                                                &LoginAnswerEventListener::scenesController_);
    }

private:
    static constexpr int32_t ACCEPTED = 0;

    void apply(const PacketValues& values) override {
        // Has to run before the next statement replaces myUserData, or the old account could no
        // longer be told from the new. A first login, or a repeated one by the same account,
        // clears nothing.
        if (userDataManager->myUserData && !userDataManager->isLocalUser(values.intAt(0)))
            forgetMessages();
        userDataManager->myUserData = make<UserData>(values.intAt(0));
        if (values.intAt(1) != ACCEPTED)
            return scenesController_->showConnectionError();
        broadcast("global", "onServerLogin");
        CommandsManager::execute<TopListRequestCommand>(0, 0);
    }

    /// One account must not see the letters of the one before it.
    static void forgetMessages() {
        OfflineMessagesModel& folders = OfflineMessagesModel::isntance();
        for (MessagesGroupModel* folder : {&folders.inbox, &folders.outbox}) {
            // The counts are stored apart from the letters, so emptying the list alone would leave
            // the old numbers standing.
            folder->messages.clear();
            folder->messagesCount = folder->unreadMessagesCount = 0;
        }
        broadcast("game", "offlineMessagesCleared");
    }

    Link<IConnectionErrorDisplay> scenesController_;
};

/// The server's suggestion yields to a language that the player has chosen.
class LocaleEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // An empty locale in the settings means that no language was chosen.
        if (GameSettings::instance().dataBase().locale.empty())
            Texts::defaultLocale = values.textAt(0);
    }
};

} // namespace

void addLoginListeners(ClassRegistry& registry) {
    registry.addPackage<LoginAnswerEventListener, LocaleEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
