#pragma once

#include "ui/scenes/AbstractScene.h"

namespace zoltary {

/// It has no button and no time-out: the way on is to start the client again.
class ConnectionErrorScene : public AbstractScene {
public:
    bool isFinal() const override { return true; }

protected:
    void initialize() override;
};

class ConnectionErrorSceneView : public AbstractSceneView {
protected:
    void createChildren() override;
};

} // namespace zoltary
