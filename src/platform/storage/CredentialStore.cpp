#include "platform/storage/CredentialStore.h"

#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/SealedFile.h"

#include <QUuid>

namespace zoltary {
namespace {

/// The data folder tells where a credential went: NAME.sealed holds it, or NAME.keyring names its entry in
/// the keyring. So a keyring that is away for now is not mistaken for an empty one, and two data folders
/// never share an entry.
class DeviceCredentialStore : public CredentialStore {
public:
    Credential read(const std::string& name) override {
        if (mayExist(sealedPath(name)))
            return readSealedFile(sealedPath(name), keyPath());
        if (!mayExist(entryPath(name)))
            return {};
        const auto entry = readWholeFile(entryPath(name));
        return entry ? readFromKeyring(toText(*entry)) : Credential{Credential::State::Unreadable};
    }

private:
    bool store(const std::string& name, const std::string& secret) override {
        if (!mayExist(sealedPath(name)) && storeInKeyring(name, secret))
            return true;
        return writeSealedFile(sealedPath(name), keyPath(), secret);
    }

    static bool storeInKeyring(const std::string& name, const std::string& secret) {
        if (const auto entry = readWholeFile(entryPath(name)))
            return writeToKeyring(toText(*entry), secret);
        const std::string entry = name + "-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        return writeToKeyring(entry, secret) && writePrivateFile(entryPath(name), toBytes(entry));
    }

    static std::string inDataFolder(const std::string& file) {
        return Application::instance().dataFolder() + "/" + file;
    }
    static std::string sealedPath(const std::string& name) { return inDataFolder(name + ".sealed"); }
    static std::string entryPath(const std::string& name) { return inDataFolder(name + ".keyring"); }
    static std::string keyPath() { return inDataFolder("sealing.key"); }
};

CredentialStore* replacement = nullptr;

} // namespace

CredentialStore& CredentialStore::instance() {
    static CredentialStore& device = *new DeviceCredentialStore;
    return replacement ? *replacement : device;
}

void CredentialStore::setInstance(CredentialStore* store) {
    replacement = store;
}

bool CredentialStore::write(const std::string& name, const std::string& secret) {
    return read(name).state != Credential::State::Unreadable && store(name, secret);
}

} // namespace zoltary
