/*
 * Keeps registered objects in a list that owns them, beside two maps of plain pointers for look-up
 * by id and by exact class. Replacing a map entry leaves the earlier object in the list, so
 * pointers to it stay valid.
 */
#include "core/ioc/Context.h"

#include <algorithm>

namespace zoltary {

Context& Context::instance() {
    static Context& context = *new Context;
    return context;
}

Context::Context() {
    metatags.addTag<Inject>();
}

Context& Context::addObjectToContext(std::shared_ptr<Object> object, const std::string& id) {
    Object& added = *objects_.emplace_back(std::move(object));
    if (!id.empty())
        byId_.addItem(id, &added);
    // The key is the object's own class, so a look-up by a concrete base class does not find it.
    byType_[typeid(added)] = &added;
    return *this;
}

Object* Context::getObjectById(std::string_view id) const {
    if (Object* const* found = byId_.getItem(id))
        return *found;
    logDebug("Warning: Context.getObjectById object with id " + std::string(id) + " not found");
    return nullptr;
}

Object* Context::getObjectByType(const std::type_info& type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

Object* Context::getObjectByInterface(const DeclaredType& interface) const {
    // Searching backwards lets the latest registration win, as it does in the maps.
    const auto found = std::find_if(objects_.rbegin(), objects_.rend(),
                                    [&](const auto& object) { return interface.accepts(object.get()); });
    return found == objects_.rend() ? nullptr : found->get();
}

Object* Context::getObjectFor(const DeclaredType& type) const {
    return type.isInterface ? getObjectByInterface(type) : getObjectByType(*type.info);
}

} // namespace zoltary
