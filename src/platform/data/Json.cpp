/*
 * Converts between Json and Qt's JSON classes, and gives checked access to the value. parse() and
 * toString() go through fromQt() and toQt(), which call themselves for the contents of arrays and
 * objects. The readers test the kind before they touch the variant, so a lookup such as
 * a["b"]["c"] works even where "b" is absent.
 */
#include "platform/data/Json.h"

#include "platform/events/Errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zoltary {
namespace {

Json fromQt(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return value.toString().toStdString();
    if (value.isArray()) {
        Json::Items items;
        for (const QJsonValue item : value.toArray())
            items.push_back(fromQt(item));
        return items;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        Json::Members members;
        for (const QString& key : object.keys())
            members[key.toStdString()] = fromQt(object[key]);
        return members;
    }
    return {};
}

QJsonValue toQt(const Json& value) {
    if (value.isBool())
        return value.asBool();
    if (value.isNumber())
        return value.asNumber();
    if (value.isText())
        return QString::fromStdString(value.asText());
    if (value.isArray()) {
        QJsonArray array;
        for (const Json& item : value.items())
            array.append(toQt(item));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object;
        for (const auto& [key, member] : value.members())
            object.insert(QString::fromStdString(key), toQt(member));
        return object;
    }
    return {};
}

} // namespace

// Qt reads and writes only arrays and objects as documents, so a value travels inside an array.

Json Json::parse(std::string_view text) {
    QJsonParseError error;
    const QByteArray wrapped = "[" + QByteArray(text.data(), text.size()) + "]";
    const QJsonArray array = QJsonDocument::fromJson(wrapped, &error).array();
    // Tested before the size, because a failed parse also gives an empty array, and Qt's message
    // would be lost.
    if (error.error != QJsonParseError::NoError)
        throw Error("Malformed JSON: " + error.errorString().toStdString());
    // Inside the brackets, text that is not one value can still parse: "" becomes "[]" with size
    // 0, and "1,2" becomes "[1,2]" with size 2.
    if (array.size() != 1)
        throw Error("Malformed JSON: not exactly one value");
    return fromQt(array.first());
}

std::string Json::toString() const {
    QJsonArray array;
    array.append(toQt(*this));
    // Takes off the brackets: "[42]" becomes "42]" and then "42".
    return QJsonDocument(array).toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(value_) : fallback;
}

int Json::asInt(int fallback) const {
    // Qt gives the fallback for a number that is not whole or does not fit an int: asInt(7) on 2.5
    // is 7.
    return isNumber() ? QJsonValue(asNumber()).toInt(fallback) : fallback;
}

double Json::asNumber(double fallback) const {
    return isNumber() ? std::get<double>(value_) : fallback;
}

std::string Json::asText(std::string_view fallback) const {
    return isText() ? std::get<std::string>(value_) : std::string(fallback);
}

const Json::Items& Json::items() const {
    // Static, since the caller gets a reference that must outlive the call.
    static const Items none;
    return isArray() ? std::get<Items>(value_) : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    return isObject() ? std::get<Members>(value_) : none;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const auto found = members().find(key);
    return found == members().end() ? null : found->second;
}

void Json::set(std::string_view key, Json value) {
    // What the value held before, such as the items of an array, is dropped.
    if (!isObject())
        value_ = Members();
    std::get<Members>(value_)[std::string(key)] = std::move(value);
}

bool Json::operator==(const Json& other) const {
    // The kind counts too: Json(1) equals Json(1.0), as both are held as doubles, but not
    // Json(true).
    return value_ == other.value_;
}

} // namespace zoltary
