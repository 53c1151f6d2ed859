/*
 * Applies annotations by finding the command for a member's tag and letting it act on the object;
 * a tag without a command is passed over. Inject looks for a value by id or else by declared type,
 * and writes it through the member's assign function.
 */
#include "core/ioc/Metatags.h"

#include "core/ioc/Context.h"

namespace zoltary {

void Inject::executeMethod(const MethodInfo& methodInfo, Object& object, Context& context) const {
    const std::string* id = methodInfo.tagArgs.getItem(ID);
    Object* found = id ? context.getObjectById(*id) : context.getObjectFor(methodInfo.methodType);
    if (!found) {
        logDebug("Warning: try to inject " + (id ? *id : simpleTypeName(*methodInfo.methodType.info)) +
                 " to " + textFormOf(object) + " but injection object was not found");
    }
    // Runs for null as well: linkAs() makes an absent link of it, which clears what the member
    // held.
    methodInfo.assign(object, found);
}

const AbstractMetacommand* Metatags::getCommand(std::string_view tag) const {
    const auto* command = metamap_.getItem(tag);
    return command ? command->get() : nullptr;
}

void MetatagProcessor::process(Object& object, const std::type_info& type, ClassInfo (*examine)()) {
    if (!cashe_.contains(type))
        cashe_.emplace(type, examine().annotated);
    process(object, cashe_.at(type));
}

void MetatagProcessor::process(Object& object, const ClassCashe& members) const {
    for (const MethodInfo& member : members) {
        if (const auto* command = context_.metatags.getCommand(member.metaType))
            command->executeMethod(member, object, context_);
    }
}

} // namespace zoltary
