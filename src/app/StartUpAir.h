#pragma once

#include "app/DefaultUIManager.h"
#include "core/ioc/XMLBootstrap.h"
#include "platform/display/Sprite.h"

namespace zoltary {

class DefaultLoading;

/// The entry object. It sets up the device, loads the default files and the configuration under a row of
/// dots, and hands over to the preloader. From there on, events drive the client.
class StartUpAir : public Sprite {
protected:
    void construct() override;

private:
    void loadConfiguration();
    void startPreloader();

    std::shared_ptr<DefaultUIManager> defaultFiles_;
    std::shared_ptr<DefaultLoading> dots_;
    XMLBootstrap bootstrap_;
};

} // namespace zoltary
