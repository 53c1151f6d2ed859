/*
 * Puts the kinds of child element behind one interface, so that a reader can build all of one kind
 * and then apply them in a second loop. The target arrives only with assign(), which leaves the
 * element's own state unchanged.
 */
#pragma once

#include "core/ioc/ClassInfo.h"
#include "platform/data/Xml.h"

namespace zoltary {

/// One child element of a bean. Making it resolves its value; assign() applies it.
class IProperty {
public:
    virtual ~IProperty() = default;

    virtual void assign(Object& target, const ClassInfo& type) const = 0;
};

class Property : public IProperty {
public:
    explicit Property(const Xml& element);
    void assign(Object& target, const ClassInfo& type) const override;

private:
    std::string name_;
    // Holds a null object when the ref named no bean.
    ConfigValue instance_;
};

class Scope : public IProperty {
public:
    explicit Scope(const Xml& element);
    void assign(Object& target, const ClassInfo& type) const override;

private:
    std::string value_;
};

class MethodLookup : public IProperty {
public:
    explicit MethodLookup(const Xml& element);
    void assign(Object& target, const ClassInfo& type) const override;

private:
    std::string name_;
    std::shared_ptr<Object> instance_;
};

class DescribeEvent : public IProperty {
public:
    explicit DescribeEvent(const Xml& element);
    void assign(Object& target, const ClassInfo& type) const override;

private:
    std::string scopeName_;
    std::string eventType_;
    // Names an operation of the target's class, looked up only in assign().
    std::string handler_;
};

} // namespace zoltary
