/*
 * Turns "key=value" texts into typed settings and hands them to bindings. fillStyle() splits each
 * text and convert() chooses the kind, fetching resources at that moment, so a missing file shows
 * while the style is filled. Numbers stay text until a read() asks for them, so a malformed one
 * throws only then. Where a key comes twice, the later value wins.
 */
#include "ui/style/Style.h"

#include "core/fileSystem/IFS.h"
#include "core/ioc/Context.h"
#include "platform/events/Errors.h"

#include <charconv>

namespace zoltary {
namespace {

[[noreturn]] void throwWrongKind(const StyleValue& value, const std::string& kindName) {
    throw Error("The style's \"" + value.key + "\" is not a " + kindName);
}

// The reference points into `value`, which has to outlive its use.
template <class Kind>
const Kind& contentAs(const StyleValue& value, const char* kindName) {
    const Kind* content = std::get_if<Kind>(&value.content);
    if (!content)
        throwWrongKind(value, kindName);
    return *content;
}

} // namespace

void StyleValue::read(std::string& text) const {
    text = contentAs<std::string>(*this, "text");
}

// convert() makes a boolean of exactly "true" or "false". A setting such as "1" therefore throws
// here, and "true" cannot be read as a text.
void StyleValue::read(bool& flag) const {
    flag = contentAs<bool>(*this, "boolean");
}

void StyleValue::read(double& number) const {
    const std::string& text = contentAs<std::string>(*this, "number");
    const bool hexadecimal = text.starts_with("0x");
    const char* end = text.data() + text.size();
    // from_chars does not accept the "0x" itself, so it is skipped: "0xFFFFFF" is parsed from its
    // third character and gives 16777215. The whole text has to be used up, so "12px" throws, and
    // so does "1e3", as the fixed format takes no exponent.
    const auto result = std::from_chars(text.data() + (hexadecimal ? 2 : 0), end, number,
                                        hexadecimal ? std::chars_format::hex : std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end)
        throwWrongKind(*this, "number");
}

void StyleValue::read(int32_t& number) const {
    // Going through the unsigned kind keeps all 32 bits: "0xFFFFFFFF" and "-1" both give -1.
    number = static_cast<int32_t>(as<uint32_t>());
}

void StyleValue::read(uint32_t& number) const {
    // The step through int64_t lets a negative number wrap, as -1 to 0xFFFFFFFF; converting a
    // negative double straight to an unsigned type is undefined. Fractions are cut off, so "13.5"
    // gives 13.
    number = static_cast<uint32_t>(static_cast<int64_t>(as<double>()));
}

void StyleValue::read(std::shared_ptr<BitmapData>& picture) const {
    picture = contentAs<std::shared_ptr<BitmapData>>(*this, "picture");
}

void StyleValue::read(std::shared_ptr<AssetLibrary>& library) const {
    library = contentAs<std::shared_ptr<AssetLibrary>>(*this, "library");
}

Style::Style() : vfs_(bean<IFS>()) {}

std::shared_ptr<Style> Style::of(const std::vector<std::string>& texts) {
    auto style = make<Style>();
    style->fillStyle(texts);
    return style;
}

void Style::fillStyle(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        // Split at the first sign, so the value may hold others: "a=b=c" sets "a" to "b=c". A text
        // without a sign throws, and those before it stay applied.
        const size_t sign = text.find('=');
        if (sign == std::string::npos)
            throw Error("The style text \"" + text + "\" has no value");
        const std::string key = text.substr(0, sign);
        styles_.insert_or_assign(key, convert(key, text.substr(sign + 1)));
    }
}

StyleValue Style::convert(const std::string& key, const std::string& text) const {
    if (text == "true" || text == "false")
        return {key, text == "true"};
    if (!text.starts_with('@'))
        return {key, text};

    const std::string path = text.substr(1);
    const FileContent& resource = vfs_->content(path);
    if (const auto* library = std::get_if<std::shared_ptr<AssetLibrary>>(&resource))
        return {key, *library};
    // The content of a text file is taken as it is, so a file that says "true" still gives a text.
    // What is neither library nor text is read as a picture.
    if (const auto* content = std::get_if<std::string>(&resource))
        return {key, *content};
    return {key, vfs_->picture(path)};
}

void Style::overrideStyle(const Style& style) {
    for (const auto& [key, value] : style.styles_)
        styles_.insert_or_assign(key, value);
}

void Style::applyStyle(std::string_view styleKey, const StyleBinding& field) const {
    if (const StyleValue* value = getStyleElement(styleKey))
        field(*value);
}

const StyleValue* Style::getStyleElement(std::string_view key) const {
    // The map does not move its entries when others are added, and a new value for the key is
    // assigned in place, so the pointer holds while the style lives.
    const auto found = styles_.find(key);
    return found == styles_.end() ? nullptr : &found->second;
}

} // namespace zoltary
