#pragma once

#include "platform/events/Link.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zoltary {

class AssetLibrary;
class BitmapData;
class IFS;

/// One setting of a style. Reading it as a kind that it cannot be throws.
struct StyleValue {
    void read(std::string& text) const;
    void read(bool& flag) const;
    /// Numbers are written in decimal, or in hexadecimal after "0x".
    void read(double& number) const;
    void read(int32_t& number) const;
    void read(uint32_t& number) const;
    void read(std::shared_ptr<BitmapData>& picture) const;
    void read(std::shared_ptr<AssetLibrary>& library) const;

    template <class T>
    T as() const {
        T result{};
        read(result);
        return result;
    }

    std::string key;
    std::variant<std::string, bool, std::shared_ptr<BitmapData>, std::shared_ptr<AssetLibrary>> content;
};

using StyleBinding = std::function<void(const StyleValue&)>;

/// Named settings that a component copies into its members while it is made.
class Style : public Object {
public:
    /// Resources come from the file system that the context holds now.
    Style();

    static std::shared_ptr<Style> of(const std::vector<std::string>& texts);

    /// Each text is "key=value"; a value that begins with "@" is the path of a resource, which has to exist.
    void fillStyle(const std::vector<std::string>& texts);
    /// Takes over every setting of the other style.
    void overrideStyle(const Style& style);
    /// Does nothing when the style lacks the key.
    void applyStyle(std::string_view styleKey, const StyleBinding& field) const;
    /// Null when the style lacks the key.
    const StyleValue* getStyleElement(std::string_view key) const;

private:
    StyleValue convert(const std::string& key, const std::string& text) const;

    std::map<std::string, StyleValue, std::less<>> styles_;
    Link<IFS> vfs_;
};

} // namespace zoltary
