#pragma once

#include "ui/scenes/AbstractScene.h"

namespace zoltary {

/// Shown while the resource pack loads.
class PreloaderScene : public AbstractScene {
protected:
    void initialize() override;
};

} // namespace zoltary
