/*
 * Gives all callers the same inbox and outbox, created on the first call of isntance().
 */
#pragma once

#include "tenura/lobby/MessagesGroupModel.h"

namespace zoltary {

/// The local user's two message folders.
class OfflineMessagesModel {
public:
    static OfflineMessagesModel& isntance() {
        // Never deleted, so references to the folders stay valid through exit.
        static OfflineMessagesModel& model = *new OfflineMessagesModel;
        return model;
    }

    MessagesGroupModel inbox{MessagesGroupModel::INBOX};
    MessagesGroupModel outbox{MessagesGroupModel::OUTBOX};

private:
    OfflineMessagesModel() = default;
};

} // namespace zoltary
