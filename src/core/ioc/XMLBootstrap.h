#pragma once

#include "core/ioc/configuration/Configuration.h"
#include "core/ioc/configuration/IoCConfigLoader.h"

namespace zoltary {

/// Brings a configuration to life. Sends "complete" when every bean exists, is wired and is initialised.
class XMLBootstrap : public EventSource {
public:
    void loadConfig(const std::string& url) {
        loader_.addEventListener(Event::COMPLETE, {this, &XMLBootstrap::launch});
        loader_.load(url);
    }

private:
    void launch() {
        Configuration::processConfig(InternalXMLConfig(std::move(loader_.config)));
        dispatchEvent(Event::COMPLETE);
    }

    IoCConfigLoader loader_;
};

} // namespace zoltary
