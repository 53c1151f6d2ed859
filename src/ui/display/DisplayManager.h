#pragma once

#include "core/ioc/ClassFwd.h"

#include <string>

namespace zoltary {

class AbstractScene;
class GpuController;
class Stage;
class UIComponent;
class WorldTimeController;

/// Owns the root of all that is drawn, scaled so that the screen is 760 units high. It runs the frame loop
/// and shows one scene at a time, at that scene's frame rate.
class DisplayManager : public Object {
public:
    static void describeClass(ClassBuilder<DisplayManager>& type);

    /// Changes nothing for the scene that is shown, nor once a final scene is.
    void setScene(AbstractScene& scene);
    /// By bean id. Throws an Error that names an id which is not a scene's, and leaves the shown scene.
    void setScene(const std::string& sceneId);
    /// The id last asked for, even in vain; empty when that request named a scene object.
    const std::string& requestedScene() const { return requestedScene_; }
    AbstractScene* currentScene() const { return currentScene_; }

    Link<Stage> stage;
    Link<WorldTimeController> worldTimeController;
    /// Updates the GPU controller, the dice and the scene's view, in that order.
    std::shared_ptr<UIComponent> container;
    std::shared_ptr<GpuController> gpuController;

protected:
    void construct() override;

private:
    bool isLocked() const;
    void show(AbstractScene& scene);
    void runFrame();
    void resizeScene();
    void fitToScreen();

    Link<AbstractScene> currentScene_;
    std::string requestedScene_;
};

} // namespace zoltary
