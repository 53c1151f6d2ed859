/*
 * Turns the child elements of a bean into values and applies them to it. The constructors read the
 * attributes and resolve references, so a ref finds only beans registered by then. assign() looks
 * up the member in the class description and calls the function stored there, or throws if none
 * fits. A scope needs no description, as it goes through the broadcaster interface.
 */
#include "core/ioc/configuration/BeanChildren.h"

#include "core/broadcasting/AbstractEventBroadcaster.h"
#include "core/error/ConfigurationErrors.h"
#include "core/ioc/ClassRegistry.h"
#include "core/ioc/Context.h"
#include "core/ioc/configuration/KeyConstants.h"

namespace zoltary {
namespace {

// An attribute that is present but empty counts as absent.
bool has(const Xml& element, std::string_view attribute) {
    return !element.attribute(attribute).empty();
}

/// The bean that "ref" names, null when there is none; without a "ref", a new object of "class".
std::shared_ptr<Object> objectOf(const Xml& element) {
    if (has(element, KeyConstants::REF)) {
        Object* bean = Context::instance().getObjectById(element.attribute(KeyConstants::REF));
        return bean ? share(*bean) : nullptr;
    }
    auto object = ClassFactory::createClass(element.attribute(KeyConstants::CLASS));
    // The context owns the object without listing it, so neither a ref nor an injection can find
    // it.
    Context::instance().keep(object);
    return object;
}

Error missingMember(const Object& target, const std::string& name) {
    return Error(textFormOf(target) + " has no member " + name + " for this use");
}

} // namespace

Property::Property(const Xml& element) : name_(element.attribute(KeyConstants::NAME)) {
    if (name_.empty())
        throw Error("Name for property is not set");
    // A ref wins over a value, and a value over a class.
    if (!has(element, KeyConstants::REF) && has(element, KeyConstants::VALUE))
        instance_ = Cast::cast(element.attribute(KeyConstants::VALUE));
    else if (has(element, KeyConstants::REF) || has(element, KeyConstants::CLASS))
        instance_ = objectOf(element);
    else
        throw PropertyValueError(name_);
}

void Property::assign(Object& target, const ClassInfo& type) const {
    // Null comes from a ref that found no bean. The constructor lets it through, and it is refused
    // here, where the target can be named.
    if (instance_ == ConfigValue(std::shared_ptr<Object>()))
        throw Error("Try to inject null instance in " + textFormOf(target) + " to field " + name_);
    const auto* set = type.properties.getItem(name_);
    if (!set)
        throw missingMember(target, name_);
    (*set)(target, instance_);
}

Scope::Scope(const Xml& element) : value_(element.attribute(KeyConstants::VALUE)) {
    if (value_.empty())
        throw PropertyValueError("scope of " + element.toString());
}

void Scope::assign(Object& target, const ClassInfo&) const {
    auto* broadcaster = dynamic_cast<IEventBroadcaster*>(&target);
    if (!broadcaster)
        throw Error("Scope can be added only on IEventBroadcaster object");
    broadcaster->addScope(value_);
}

MethodLookup::MethodLookup(const Xml& element) : name_(element.attribute(KeyConstants::NAME)) {
    if (!has(element, KeyConstants::REF) && !has(element, KeyConstants::CLASS))
        throw MethodLookupError::badFormatClassOrInstance(element.toString());
    // A ref that finds no bean leaves null, which assign() passes on as an absent link.
    instance_ = objectOf(element);
}

void MethodLookup::assign(Object& target, const ClassInfo& type) const {
    const Operation* operation = type.operations.getItem(name_);
    if (!operation || !operation->callWith)
        throw missingMember(target, name_);
    operation->callWith(target, instance_.get());
}

DescribeEvent::DescribeEvent(const Xml& element)
    : scopeName_(element.attribute("scopeName")), eventType_(element.attribute("type")),
      handler_(element.attribute("handler")) {}

void DescribeEvent::assign(Object& target, const ClassInfo& type) const {
    const Operation* operation = type.operations.getItem(handler_);
    // The name alone is not enough: an operation that takes an object has callWith but no
    // asHandler.
    if (!operation || !operation->asHandler)
        throw missingMember(target, handler_);
    describe(scopeName_, eventType_, operation->asHandler(target));
}

} // namespace zoltary
