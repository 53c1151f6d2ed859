/*
 * Keeps values by name together with a set of the names that changed. setProperty() stores and
 * marks, markField() collects the name or, with autoUpdate, goes straight to update(), and
 * update() dispatches the event before it empties the set. Listeners therefore have to read the
 * names during the dispatch.
 */
#include "core/datavalue/ObjectProxy.h"

#include "platform/events/Errors.h"

namespace zoltary {

void ObjectProxy::markField(std::string_view name) {
    changedFields.emplace(name);
    if (autoUpdate)
        update();
}

void ObjectProxy::update() {
    // A listener may let go of the model during the dispatch, and clean() still needs the object
    // afterwards.
    const auto self = keepAlive();
    if (isCastingUpdate)
        dispatchEvent(ProxyEvent());
    // Runs with isCastingUpdate off as well, so the names gathered until then are dropped
    // unannounced.
    clean();
}

const ObjectProxy::Value& ObjectProxy::getProperty(std::string_view name) const {
    static const Value empty;
    const auto found = target_.find(name);
    return found == target_.end() ? empty : found->second;
}

void ObjectProxy::setProperty(const std::string& name, Value value) {
    // A missing name reads as the empty value, so without hasProperty() the first store of an
    // empty value would be taken for no change.
    if (!isSetSameValue && hasProperty(name) && getProperty(name) == value)
        return;
    target_[name] = std::move(value);
    markField(name);
}

// The call goes through a copy of the shared pointer, so the function stays alive even if it
// replaces its own property.
void ObjectProxy::callProperty(std::string_view name, const std::vector<Value>& arguments) const {
    const auto* callable = std::get_if<Callable>(&getProperty(name));
    if (!callable || !*callable)
        throw Error(std::string(name) + " is not callable");
    (*Callable(*callable))(arguments);
}

std::string ObjectProxy::toString() const {
    std::string held;
    for (const auto& [name, value] : target_)
        held += (held.empty() ? "" : ",") + name;
    std::string changed;
    for (const std::string& name : changedFields)
        changed += (changed.empty() ? "" : ",") + name;
    return std::string("[ObjectProxy isCastingUpdate=") + (isCastingUpdate ? "true" : "false") +
           " target=" + held + " changedFields=" + changed + "]";
}

} // namespace zoltary
