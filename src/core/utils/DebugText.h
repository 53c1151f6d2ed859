#pragma once

#include "platform/events/Errors.h"

#include <initializer_list>
#include <string>

namespace zoltary {

/// The shortest decimal form that reads back as the same number: "40", "0.04".
std::string toText(double number);

template <class T>
std::string getClassName(const T& object) {
    return simpleTypeName(typeid(object));
}

template <class T>
std::string getClassName() {
    return simpleTypeName(typeid(T));
}

/// "[object Name]", as the messages of the container show an object.
template <class T>
std::string textFormOf(const T& object) {
    return "[object " + getClassName(object) + "]";
}

struct NamedText {
    NamedText(std::string_view name, std::string text) : name(name), text(std::move(text)) {}
    NamedText(std::string_view name, double number) : name(name), text(toText(number)) {}

    std::string_view name;
    std::string text;
};

/// "PlayerData(playerId = 5, money = 1500000)".
std::string formateToString(const std::string& className, std::initializer_list<NamedText> fields);

} // namespace zoltary
