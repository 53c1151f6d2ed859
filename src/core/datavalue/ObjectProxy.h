#pragma once

#include "core/broadcasting/BusEvents.h"
#include "platform/events/EventSource.h"

#include <set>
#include <variant>

namespace zoltary {

using FieldNames = std::set<std::string, std::less<>>;

/// Carries nothing: receivers read the model's set of changes.
class ProxyEvent : public BusEvent {
public:
    static constexpr std::string_view UPDATE_EVENT = "proxyUpdate";

    ProxyEvent() : BusEvent(UPDATE_EVENT) {}
};

class IObjectProxy {
public:
    virtual ~IObjectProxy() = default;

    virtual void markField(std::string_view name) = 0;
    /// Announces the changed names and forgets them.
    virtual void update() = 0;
    virtual const FieldNames& getUpdatedFields() const = 0;
    virtual void clean() = 0;
};

/// A model that tells its views which of its fields changed.
class ObjectProxy : public EventSource, public IObjectProxy {
public:
    struct Value;
    using Callable = std::shared_ptr<std::function<void(const std::vector<Value>& arguments)>>;
    struct Value : std::variant<std::monostate, bool, double, std::string, Callable> {
        using variant::variant;
    };

    explicit ObjectProxy(bool autoUpdate = false, bool isSetSameValue = true)
        : autoUpdate(autoUpdate), isSetSameValue(isSetSameValue) {}

    void markField(std::string_view name) override;
    void update() override;
    const FieldNames& getUpdatedFields() const override { return changedFields; }
    void clean() override { changedFields.clear(); }

    // Values held by name, besides the fields that a subclass declares.
    bool hasProperty(std::string_view name) const { return target_.contains(name); }
    const Value& getProperty(std::string_view name) const;
    void setProperty(const std::string& name, Value value);
    void callProperty(std::string_view name, const std::vector<Value>& arguments) const;

    std::string toString() const;

    bool isCastingUpdate = true;
    bool autoUpdate;
    bool isSetSameValue;
    FieldNames changedFields;

private:
    std::map<std::string, Value, std::less<>> target_;
};

} // namespace zoltary
