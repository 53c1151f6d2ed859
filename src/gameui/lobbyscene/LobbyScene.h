#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/scenes/AbstractScene.h"

namespace zoltary {

class LobbySceneView;

/// The screen that follows a login, and to which every game returns.
class LobbyScene : public AbstractScene {
public:
    static void describeClass(ClassBuilder<LobbyScene>& type);

    void postInitialize() override;
    double frameRate() const override { return 8; }
    bool isBuilt() const override;

protected:
    void initialize() override;

private:
    std::shared_ptr<LobbySceneView> view_;
};

} // namespace zoltary
