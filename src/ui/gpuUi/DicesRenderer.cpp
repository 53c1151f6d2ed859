/*
 * Shows a throw of two dice in a small 3D view over the scene. The scene is built once, and
 * showAnimation() turns the cubes to their values and starts a timeline for each container. When
 * the first timeline ends, land() settles the second die, starts the fades and reports completion.
 * update() renders from the start of a throw until stop(), which also clears the way for the next
 * throw.
 */
#include "ui/gpuUi/DicesRenderer.h"

#include "core/fileSystem/IFS.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "ui/display/ScreenSquare.h"
#include "ui/gpuUi/DiceThrow.h"
#include "ui/gpuUi/GpuController.h"

#include <cmath>

namespace zoltary {
namespace {

/// After the GPU controller and the display manager.
constexpr int FULL_SCREEN_PRIORITY = -1;
/// In the scenes' square.
constexpr Rect VIEWPORT{300, 170, 160, 125};
// 160 / 125 * 2.3 is 2.944, which puts the camera at a height of about 510 and a depth of about
// 238.
constexpr double CAMERA_DIVISOR = VIEWPORT.width / VIEWPORT.height * 2.3;

constexpr std::string_view DIE_TEXTURE = "res/textures/die.png";
constexpr float DIE_SIDE = 200;
constexpr double DIE_X = 200;
constexpr float GROUND_SIDE = 5000;
/// That of the chat panel around the viewport.
constexpr uint32_t GROUND_COLOR = 0xEAEAEA;
constexpr Vector3 LIGHT_DIRECTION{-0.1, -0.75, -0.1};
constexpr double SHOWN_ALPHA = 0.99;

// In seconds.
constexpr double REST = 1;
constexpr double DICE_FADE = 0.5;
// With the rest of one second, the shadow is gone 1.25 seconds after landing and the dice after
// 1.5.
constexpr double SHADOW_FADE = 0.25;

// The setter holds the object by reference, so the object has to live until the tween ends or is
// cancelled.
template <class Fading>
void fadeOut(Fading& object, double seconds) {
    Tween::number(object, seconds, SHOWN_ALPHA, 0, [&object](double alpha) { object.alpha = alpha; },
                  {.delay = REST});
}

} // namespace

DicesRenderer& DicesRenderer::isntance() {
    // The pointer is on the heap and is not released, so the renderer is not destroyed among other
    // statics at exit.
    static const auto& renderer = *new auto(make<DicesRenderer>());
    return *renderer;
}

void DicesRenderer::construct() {
    UIComponent::construct();
    setTouchable(false);
    buildScene();
}

void DicesRenderer::onAdded() {
    UIComponent::onAdded();
    // The event tells of later changes only, so the first layout is made here.
    layOutView();
    stage()->addEventListener(Stage::FULL_SCREEN, {this, &DicesRenderer::layOutView}, FULL_SCREEN_PRIORITY);
}

void DicesRenderer::buildScene() {
    view.antiAlias = 8;
    view.camera = {
        .position = {0, 1500 / CAMERA_DIVISOR, 700 / CAMERA_DIVISOR}, .nearPlane = 1, .farPlane = 1600};

    const auto light = make<DirectionalLight>();
    light->direction = LIGHT_DIRECTION;
    light->ambient = 0.2;
    light->depthMapSize = 512;
    // Makes up for the slant, so that the lit ground shows exactly its colour and no rectangle is seen.
    light->diffuse = std::hypot(LIGHT_DIRECTION.x, LIGHT_DIRECTION.y, LIGHT_DIRECTION.z) / -LIGHT_DIRECTION.y;
    addMesh(light);

    dieMaterial_->specular = 0.2;
    dieMaterial_->ambient = 0.9;
    // Centres at -200 and 200 with sides of 200 leave a gap of 200 between the dice at rest.
    cube1 = addDie(*cubeContainer1_, -DIE_X);
    cube2 = addDie(*cubeContainer2_, DIE_X);

    shadow_->samples = 24;
    shadow_->range = 2;
    shadow_->depthBias = 0.019;
    shadow_->darkness = 0.65;
    const auto ground = make<Mesh>(MeshGeometry::plane(GROUND_SIDE), make<Material>());
    // Half a side below the middle of a die, so that a die whose container is at y 0 stands on the
    // ground.
    ground->position.y = -DIE_SIDE / 2;
    ground->material->color = GROUND_COLOR;
    ground->material->specular = 0;
    ground->material->ambient = 0;
    ground->material->shadow = shadow_;
    addMesh(ground);
}

// The cube sits inside the container so that its face value and the tumbling are separate
// rotations. Both dice share one material, so one texture and one fade serve the two.
std::shared_ptr<Mesh> DicesRenderer::addDie(Object3D& container, double x) {
    auto cube = make<Mesh>(MeshGeometry::cube(DIE_SIDE), dieMaterial_);
    cube->castsShadows = true;
    container.children.push_back(cube);
    container.position.x = x;
    addMesh(share(container));
    return cube;
}

// The viewport is given in the square's units, so place and size both have to follow the square
// when the screen changes.
void DicesRenderer::layOutView() {
    const ScreenSquare square = ScreenSquare::of(Stage::instance());
    const Point corner = square.toScreen({VIEWPORT.x, VIEWPORT.y});
    view.viewport = {corner.x, corner.y, VIEWPORT.width * square.scale(), VIEWPORT.height * square.scale()};
}

void DicesRenderer::addMesh(std::shared_ptr<Object3D> mesh) {
    view.scene.children.push_back(std::move(mesh));
}

void DicesRenderer::removeMesh(const std::shared_ptr<Object3D>& mesh) {
    std::erase(view.scene.children, mesh);
}

void DicesRenderer::showAnimation(int dice1, int dice2) {
    // The renderer is older than the resource pack, and the first throw is not.
    if (!dieMaterial_->texture)
        dieMaterial_->texture = vfs().picture(DIE_TEXTURE);

    // Ends a throw or fade still under way before anything is set. A fade left running would lower
    // the alpha again, and stop() sets finished_, which is why that is cleared afterwards.
    stop();
    turnFaceUp(*cube1, dice1);
    turnFaceUp(*cube2, dice2);
    dieMaterial_->alpha = shadow_->alpha = SHOWN_ALPHA;
    finished_ = false;

    // Puts each container back at its starting pose at once, so the first frame does not show the
    // dice where they last lay.
    DiceThrow::FIRST.prepare(timeLine_, *cubeContainer1_);
    DiceThrow::SECOND.prepare(timeLine2_, *cubeContainer2_);
    // Both throws last equally long, so the end of the first one stands for both.
    timeLine_.onComplete({this, &DicesRenderer::land}).restart();
    timeLine2_.restart();
}

void DicesRenderer::land() {
    // The second die may not have had its last step in this frame yet.
    timeLine2_.stop();
    DiceThrow::SECOND.poses.back().applyTo(*cubeContainer2_);

    fadeOut(*dieMaterial_, DICE_FADE);
    fadeOut(*shadow_, SHADOW_FADE);
    // Sent at landing, before the rest and the fades. finished_ stays false, so that update() goes
    // on drawing them.
    dispatchEvent(Event::COMPLETE);
}

void DicesRenderer::stop() {
    // From here update() draws nothing until the next showAnimation().
    finished_ = true;
    timeLine_.stop();
    timeLine2_.stop();
    Tween::cancel(dieMaterial_);
    Tween::cancel(shadow_);
}

void DicesRenderer::update(const WorldStep&) {
    if (finished_ || !GpuController::instance().context3D)
        return;
    // The first die's container stays at x -200, so this x is 0, midway between the dice. Both
    // share the same z path, so following the first keeps the pair in view.
    view.camera.target = {cubeContainer1_->position.x + DIE_X, 0, cubeContainer1_->position.z};
    view.render(*GpuController::instance().context3D);
}

} // namespace zoltary
