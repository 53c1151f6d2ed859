#pragma once

#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

class Progress;
class ProgressBusEvent;

/// The loading bar. It also has the GPU layers build the background and the logo, which later scenes keep.
class PreloadScreenView : public AbstractSceneView {
public:
    void activate() override;
    void deactivate() override;
    void showProgress(const ProgressBusEvent& event);

protected:
    void createChildren() override;
    void onAdded() override;

private:
    void buildGpuLayers();
    void registerFonts();

    std::shared_ptr<Progress> bar_;
    bool hasRegisteredFonts_ = false;
};

} // namespace zoltary
