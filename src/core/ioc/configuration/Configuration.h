#pragma once

#include "platform/data/Xml.h"

namespace zoltary {

class IConfig {
public:
    virtual ~IConfig() = default;

    virtual std::string type() const = 0;
    virtual const Xml& value() const = 0;
};

class InternalXMLConfig : public IConfig {
public:
    explicit InternalXMLConfig(Xml document) : document_(std::move(document)) {}

    std::string type() const override { return {}; }
    const Xml& value() const override { return document_; }

private:
    Xml document_;
};

struct Configuration {
    /// Declares every scope, makes every bean, and then wires, injects and initialises them all, one pass
    /// after another. Throws at the first fault.
    static void processConfig(const IConfig& config);
};

} // namespace zoltary
