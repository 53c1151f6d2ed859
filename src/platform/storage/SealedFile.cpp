/*
 * Encrypts a secret into a file with libsodium's secretbox and opens it again, using a key kept in
 * a file of its own. The first write creates that key, and later reads and writes depend on the
 * same one. Both directions call sodium_init() before using the cipher.
 */
#include "platform/storage/SealedFile.h"

#include "platform/io/Files.h"

#include <sodium.h>

namespace zoltary {
namespace {

// A sealed file is the nonce, then the authentication tag and the encrypted secret.
constexpr size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16 this is 40, so a secret of 7 bytes makes a file of 47.
constexpr size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

std::optional<Bytes> readKey(const std::string& path) {
    const auto key = readWholeFile(path);
    // The cipher reads a fixed number of key bytes, so a key of another length is refused.
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<Bytes> createKey(const std::string& path) {
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    return writePrivateFile(path, key) ? std::optional(key) : std::nullopt;
}

} // namespace

Credential readSealedFile(const std::string& path, const std::string& keyPath) {
    const auto key = readKey(keyPath);
    const auto sealed = readWholeFile(path);
    // A shorter file must be turned away here, or the subtraction below would wrap around to a
    // huge size.
    if (sodium_init() < 0 || !key || !sealed || sealed->size() < OVERHEAD)
        return {Credential::State::Unreadable};
    std::string secret(sealed->size() - OVERHEAD, '\0');
    // Opening also checks the tag, so a wrong key or altered bytes give Unreadable rather than a
    // garbled secret.
    if (crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(secret.data()), sealed->data() + NONCE_SIZE,
                                   sealed->size() - NONCE_SIZE, sealed->data(), key->data()) != 0)
        return {Credential::State::Unreadable};
    return {Credential::State::Found, secret};
}

bool writeSealedFile(const std::string& path, const std::string& keyPath, const std::string& secret) {
    if (sodium_init() < 0)
        return false;
    // A key file that exists but cannot be read is not replaced, since a new key could not open
    // what was sealed with the old one.
    const auto key = mayExist(keyPath) ? readKey(keyPath) : createKey(keyPath);
    if (!key)
        return false;
    Bytes sealed(OVERHEAD + secret.size());
    // Each write draws a new nonce, because one must not be used twice with the same key. It is
    // stored unencrypted, as reading needs it.
    randombytes_buf(sealed.data(), NONCE_SIZE);
    crypto_secretbox_easy(sealed.data() + NONCE_SIZE, reinterpret_cast<const uint8_t*>(secret.data()),
                          secret.size(), sealed.data(), key->data());
    return writePrivateFile(path, sealed);
}

} // namespace zoltary
