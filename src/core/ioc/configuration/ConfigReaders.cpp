/*
 * Builds beans in separate passes over what read() leaves behind: the element, its class
 * description and the new object. read() must therefore come first; the later passes set members,
 * inject and run the init-method. An event scope does all its work in read().
 */
#include "core/ioc/configuration/ConfigReaders.h"

#include "core/broadcasting/BroadcastingManager.h"
#include "core/error/ConfigurationErrors.h"
#include "core/ioc/ClassRegistry.h"
#include "core/ioc/Context.h"
#include "core/ioc/configuration/BeanChildren.h"

namespace zoltary {

void EventScope::read(const Xml& element) {
    const std::string name = element.attribute(KeyConstants::NAME);
    if (name.empty())
        throw Error("Scope name is not defined");
    BroadcastingManager::instance().registerScope(make<EventBroadcaster>(name));
}

template <class Builder>
void AbstractConfigReader::assignProperties(std::string_view elementName) {
    // With the whole list built first, an element that fails to resolve throws before any of its
    // kind is applied.
    std::vector<Builder> properties;
    for (const Xml& child : config_->children) {
        if (child.name == elementName)
            properties.emplace_back(child);
    }
    for (const IProperty& property : properties)
        property.assign(*instance_, *type_);
}

void Bean::read(const Xml& element) {
    const std::string className = element.attribute(KeyConstants::CLASS);
    if (className.empty())
        throw BeanError::beanClassNotDefinedError(element.toString());
    config_ = &element;
    type_ = &ClassRegistry::instance().classNamed(className);
    instance_ = type_->create();
    // Registered before its members are set, so that even its own properties can refer to it.
    addToContext(instance_, element.attribute("id"));
}

void Bean::handleProperties() {
    // The order goes by kind, not by place in the element: a scope listed first is still added
    // after the properties.
    assignProperties<Property>(KeyConstants::PROPERTY);
    assignProperties<Scope>(KeyConstants::SCOPE);
    assignProperties<MethodLookup>(KeyConstants::LOOKUP_METHOD);
    assignProperties<DescribeEvent>(KeyConstants::DESCRIBE_EVENT);
}

void Bean::invocMethods() {
    if (Cast::toBoolean(config_->attribute("inject")))
        Context::instance().processor.process(*instance_, type_->annotated);
}

void Bean::postProcedures() {
    // An absent or unknown init-method is passed over without an error.
    const Operation* operation = type_->operations.getItem(config_->attribute("init-method"));
    if (operation && operation->call)
        operation->call(*instance_);
}

} // namespace zoltary
