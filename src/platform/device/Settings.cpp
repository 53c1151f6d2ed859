/*
 * Holds the one shared Settings and fills a Settings object from a JSON file. A table maps each
 * accepted name to a pointer to a member, and the type of that member selects the assign()
 * overload that checks the JSON value before storing it.
 */
#include "platform/device/Settings.h"

#include "platform/data/Json.h"
#include "platform/events/Errors.h"
#include "platform/io/Files.h"

namespace zoltary {
namespace {

using Field = std::variant<std::string Settings::*, int Settings::*, bool Settings::*>;

// A field missing here cannot be set from a file, as its name is reported as unknown. A field of a
// new type also needs an alternative in Field and an assign() overload.
const std::map<std::string_view, Field> FIELDS = {
    {"serverHost", &Settings::serverHost},
    {"serverPort", &Settings::serverPort},
    {"webServerBaseUrl", &Settings::webServerBaseUrl},
    {"facebookHost", &Settings::facebookHost},
    {"facebookMobileHost", &Settings::facebookMobileHost},
    {"facebookCanvasHost", &Settings::facebookCanvasHost},
    {"facebookAppId", &Settings::facebookAppId},
    {"storeKey", &Settings::storeKey},
    {"sandboxStore", &Settings::sandboxStore},
    {"testReceipt", &Settings::testReceipt},
    {"testReceiptSignature", &Settings::testReceiptSignature},
    {"adUnitAndroid", &Settings::adUnitAndroid},
    {"adUnitIos", &Settings::adUnitIos},
    {"interstitialUnitAndroid", &Settings::interstitialUnitAndroid},
    {"interstitialUnitIos", &Settings::interstitialUnitIos},
    {"version", &Settings::version},
};

void assign(std::string& field, const std::string& name, const Json& value) {
    if (!value.isText())
        throw Error(name + " must be a text");
    field = value.asText();
}

void assign(int& field, const std::string& name, const Json& value) {
    // A number with a fraction, such as 80.5, never equals an int and is refused.
    if (!value.isNumber() || value.asInt() != value.asNumber())
        throw Error(name + " must be a whole number");
    field = value.asInt();
}

void assign(bool& field, const std::string& name, const Json& value) {
    if (!value.isBool())
        throw Error(name + " must be true or false");
    field = value.asBool();
}

} // namespace

Settings& Settings::instance() {
    static Settings& settings = *new Settings;
    return settings;
}

// The handler around the whole body puts the path before each Error, as in "settings file a.json:
// serverPort must be a whole number". Members are stored one by one, so those before a bad one
// stay changed when it throws.
void Settings::load(const std::string& path) try {
    const auto content = readWholeFile(path);
    if (!content)
        throw Error("cannot be read");
    const Json document = Json::parse(toText(*content));
    if (!document.isObject())
        throw Error("must hold a JSON object");
    for (const auto& member : document.members()) {
        const auto field = FIELDS.find(member.first);
        if (field == FIELDS.end())
            throw Error("there is no setting " + member.first);
        std::visit([&](auto pointer) { assign(this->*pointer, member.first, member.second); }, field->second);
    }
} catch (const Error& error) {
    throw Error("settings file " + path + ": " + error.what());
}

} // namespace zoltary
