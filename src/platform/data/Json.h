#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zoltary {

/// A JSON value. Reading never throws: what is missing or of another kind reads as null, or as the fallback.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::map<std::string, Json, std::less<>>;

    /// Throws Error when the text is no JSON.
    static Json parse(std::string_view text);

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Items value) : value_(std::move(value)) {}
    Json(Members value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Items>(value_); }
    bool isObject() const { return std::holds_alternative<Members>(value_); }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    double asNumber(double fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;
    const Items& items() const;
    const Members& members() const;

    const Json& operator[](std::string_view key) const;
    /// A value that is no object becomes one.
    void set(std::string_view key, Json value);

    /// Compact, with the members of an object in the order of their names.
    std::string toString() const;
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Items, Members> value_;
};

} // namespace zoltary
