#pragma once

#include "platform/gpu/scene/Mesh.h"
#include "platform/gpu/scene/View3D.h"
#include "platform/tween/Timeline.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// Throws two 3D dice onto the board, over the GPU layers and beneath the display tree. Sends Event::COMPLETE
/// when they have landed, and fades them out a second later.
class DicesRenderer : public UIComponent {
public:
    static DicesRenderer& isntance();

    /// Starts again from any state. A value outside 1 to 6 leaves that die on the face it had.
    void showAnimation(int dice1, int dice2);
    /// Ends the throw or the fade, with no notice; nothing is drawn until the next throw.
    void stop();
    void update(const WorldStep& worldStep = {}) override;
    /// While a die can be seen: from a throw until the dice have faded out or were stopped.
    bool showsDice() const { return !finished_ && dieMaterial_->alpha > 0; }

    void addMesh(std::shared_ptr<Object3D> mesh);
    void removeMesh(const std::shared_ptr<Object3D>& mesh);

    View3D view;
    std::shared_ptr<Mesh> cube1;
    std::shared_ptr<Mesh> cube2;

protected:
    void construct() override;
    void onAdded() override;

private:
    void buildScene();
    std::shared_ptr<Mesh> addDie(Object3D& container, double x);
    void layOutView();
    void land();

    std::shared_ptr<Material> dieMaterial_ = make<Material>();
    std::shared_ptr<SoftShadow> shadow_ = make<SoftShadow>();
    std::shared_ptr<Object3D> cubeContainer1_ = make<Object3D>();
    std::shared_ptr<Object3D> cubeContainer2_ = make<Object3D>();
    Timeline timeLine_;
    Timeline timeLine2_;
    bool finished_ = true;
};

} // namespace zoltary
