#pragma once

#include "core/net/ConnectionManager.h"

namespace zoltary {

class DataBusEvent;
class DisplayManager;
class StylesCollector;

/// Decides which scene is shown: on request, when the resources are in, after a login and when the
/// connection is lost.
class ScenesController : public Object, public IConnectionErrorDisplay {
public:
    static void describeClass(ClassBuilder<ScenesController>& type);

    void initialize();
    /// For good: no scene follows this one.
    void showConnectionError() override;

    Link<DisplayManager> displayManager;
    Link<StylesCollector> styleCollector;

protected:
    void construct() override;

private:
    void onResourcesReady();
    void onAutorised();
    void onSceneChange(const DataBusEvent& event);
};

} // namespace zoltary
