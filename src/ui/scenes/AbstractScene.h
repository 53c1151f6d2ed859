#pragma once

#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

/// A bean that owns one full-screen view. It is initialised once, and may be activated again while active.
class AbstractScene : public EventSource, public IUpdatable {
public:
    /// Runs initialize() and postInitialize(), the first time only.
    void internal_initialize();
    virtual void postInitialize() {}

    /// `sceneView` has to be set by the time this returns.
    virtual void activate();
    virtual void deactivete();
    virtual void onResize();
    void update(const WorldStep& worldStep = {}) override;

    /// Frames per second while the scene is shown.
    virtual double frameRate() const { return 5; }
    /// False until the view is whole, which for a view built in stages is later than its initialisation.
    virtual bool isBuilt() const { return initialized; }
    /// No other scene replaces a final one.
    virtual bool isFinal() const { return false; }

    bool initialized = false;
    std::shared_ptr<AbstractSceneView> sceneView;

protected:
    virtual void initialize() {}
};

} // namespace zoltary
