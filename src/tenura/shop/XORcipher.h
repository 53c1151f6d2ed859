#pragma once

#include <string>
#include <string_view>

namespace zoltary {

/// A repeating-key XOR over UTF-16 units. It keeps the store key from a casual reader, and protects nothing.
class XORcipher {
public:
    static constexpr std::string_view DEFAULT_ALPHABET =
        "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    explicit XORcipher(std::u16string key) : key_(std::move(key)) {}

    /// Its own inverse. An empty key changes nothing.
    std::u16string apply(std::u16string_view source) const;
    /// The result of apply() in ASCII, with "%XX" and "%uXXXX" for all but letters, digits and @*_+-./
    std::string xor_escape(std::u16string_view source) const;
    std::u16string xor_unescape(std::u16string_view source) const;

    static std::string generateRandomKey(size_t length, std::string_view alphabet = DEFAULT_ALPHABET);

private:
    std::u16string key_;
};

/// The setting holds a key of 128 characters, then the escaped XOR of 128 filler characters and the store
/// key. Empty for a setting that is too short for that.
std::string unscrambleStoreKey(std::string_view scrambled);

} // namespace zoltary
