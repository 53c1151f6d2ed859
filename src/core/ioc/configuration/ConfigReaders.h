#pragma once

#include "core/ioc/ClassInfo.h"
#include "core/ioc/configuration/KeyConstants.h"
#include "platform/data/Xml.h"

namespace zoltary {

/// Reads one root element, then takes part in the three passes. Each kind names its element in `ident`.
class IConfigReader {
public:
    virtual ~IConfigReader() = default;

    /// The element has to outlive the reader.
    virtual void read(const Xml& element) = 0;
    virtual void handleProperties() {}
    virtual void invocMethods() {}
    virtual void postProcedures() {}
};

class EventScope : public IConfigReader {
public:
    static constexpr std::string_view ident = "eventScope";

    void read(const Xml& element) override;
};

class AbstractConfigReader : public IConfigReader {
protected:
    /// Resolves all children of that name before it applies the first.
    template <class Builder>
    void assignProperties(std::string_view elementName);

    const Xml* config_ = nullptr;
    const ClassInfo* type_ = nullptr;
    std::shared_ptr<Object> instance_;
};

class Bean : public AbstractConfigReader {
public:
    static constexpr std::string_view ident = KeyConstants::BEAN;

    /// Makes and registers the object.
    void read(const Xml& element) override;
    /// Members, scopes, look-up calls and subscriptions.
    void handleProperties() override;
    /// Injection.
    void invocMethods() override;
    /// The init-method, where the class has it.
    void postProcedures() override;
};

} // namespace zoltary
