/*
 * Keeps one GPU stage and up to three picture layers in step with the screen. The constructor asks
 * for a context; takeContext() builds the stage when the first one arrives and rebinds stage and
 * layers to later ones. Each build method paints its picture into a sheet, makes a layer from it
 * and places the sprites by `square_`, the screen measurement that the placements share.
 * setShown() then attaches or detaches layers. clear(), update() and present() are separate calls,
 * so others can draw in the same frame.
 */
#include "ui/gpuUi/GpuController.h"

#include "core/report/ReportManager.h"
#include "core/utils/DefaultDimension.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/symbols/SymbolRegistry.h"
#include "ui/gpuRender/GPUSpriteRenderLayer.h"
#include "ui/gpuRender/GPUSpriteRenderStage.h"

#include <algorithm>
#include <cmath>

namespace zoltary {
namespace {

/// Ahead of the display manager and the dice.
constexpr int FULL_SCREEN_PRIORITY = 1;
constexpr double SQUARE = DefaultDimension::DESIGN_SIZE;
constexpr double MAX_DENSITY = 4;
// In units of the scenes' square; square_.toScreen() turns it into a screen position.
constexpr Point CHAT_BACKGROUND_PLACE{127, 129};

constexpr const char* LOGO_SYMBOLS[] = {"logo_frame_0", "logo_frame_1", "logo_frame_2",
                                        "logo_frame_3", "logo_frame_4", "logo_frame_4_2"};
// Indices into LOGO_SYMBOLS, in the order in which buildLogo() adds them. The second round ends on
// 5, "logo_frame_4_2", where the first and third end on 4.
constexpr std::initializer_list<uint32_t> LOGO_SEQUENCE{0, 1, 2, 3, 4, 0, 1, 2, 3, 5, 0, 1, 2, 3, 4};
// Columns times rows has to cover every entry of LOGO_SYMBOLS: 3 by 2 holds the six there are.
constexpr int LOGO_COLUMNS = 3;
constexpr int LOGO_ROWS = 2;
constexpr double LOGO_GAP = 2;
constexpr double LOGO_SCALE = 1.594;
constexpr double LOGO_TOP = 2;

Link<GpuController> current;

// The sprite's fields are written directly, so `invaild` has to be set as well to mark the change.
void place(GPUSprite& sprite, Point position, double scale) {
    sprite.position = position;
    sprite.scaleX = sprite.scaleY = scale;
    sprite.invaild = true;
}

} // namespace

GpuController& GpuController::instance() {
    return *current;
}

GpuController::GpuController(Stage& stage) : displayRoot_(stage) {
    GpuSurface& surface = GpuSurface::instance();
    // The listeners go on before requestContext(), so that an answer sent from inside that call is
    // not missed.
    surface.addEventListener(GpuSurface::CONTEXT_CREATED, {this, &GpuController::takeContext});
    surface.addEventListener(ErrorEvent::ERROR, {this, [](const ErrorEvent& refusal) {
                                                     ReportManager::instance().reportErrorEvent(refusal);
                                                 }});
    stage.addEventListener(Stage::FULL_SCREEN, {this, &GpuController::followFullScreen},
                           FULL_SCREEN_PRIORITY);
    surface.requestContext();
    current = this;
}

void GpuController::takeContext() {
    context3D = GpuSurface::instance().context();
    // A later context replaces the first: the existing stage and layers are kept and bound to it,
    // and COMPLETE is not sent again.
    if (isInit) {
        gpuStage_->resetContext();
        gpuStage_->configureBackBuffer(square_.screen.width, square_.screen.height);
        // This goes through the members and not the stage's list, so a hidden layer is also ready
        // when it is shown again. Layers not built yet are null and are skipped.
        for (const Layer& layer : {logoLayer_, chatBgLayer_, backgroundLayer_})
            if (layer)
                layer->resetContext(*context3D);
        return;
    }
    // Flag, measurement and stage are all in place before COMPLETE goes out, because its listeners
    // may build layers at once and that needs gpuStage().
    isInit = true;
    square_ = ScreenSquare::of(displayRoot_);
    gpuStage_ = make<GPUSpriteRenderStage>(GpuSurface::instance(),
                                           Rect{0, 0, square_.screen.width, square_.screen.height});
    gpuStage_->sharedContext = true;
    dispatchEvent(Event::COMPLETE);
}

void GpuController::followFullScreen() {
    // Nothing is lost by returning here, since takeContext() measures the screen itself when the
    // first context comes.
    if (!isInit)
        return;
    square_ = ScreenSquare::of(displayRoot_);
    gpuStage_->setPosition({0, 0, square_.screen.width, square_.screen.height});
    layOutLayers();
}

GPUSpriteRenderStage& GpuController::gpuStage() const {
    if (!gpuStage_)
        throw Error("There is no GPU context yet");
    return *gpuStage_;
}

void GpuController::update(const WorldStep& worldStep) {
    if (!context3D)
        return;
    // The component's own update comes first, so that the drawing shows the state of this step.
    UIComponent::update(worldStep);
    gpuStage().draw();
}

void GpuController::clear() {
    gpuStage().clear();
}

void GpuController::present() {
    gpuStage().present();
}

GpuController::Layer GpuController::makeOpaqueLayer(DisplayNode& picture, Size size, double scale) const {
    // At a whole density the picture ends where a pixel does, and no black seam is left along its edge.
    const double density = std::clamp(std::ceil(scale * displayRoot_.pixelRatio()), 1.0, MAX_DENSITY);
    BitmapData bitmap(size.width, size.height, density);
    // Opaque black goes under the picture, so that its transparent parts come out black and
    // nothing shines through the layer.
    bitmap.fillRect(bitmap.rect(), 0xFF000000);
    bitmap.draw(picture);

    const auto sheet = std::make_shared<GPUSpriteSheet>(size.width, size.height, density);
    sheet->addSprite(bitmap, bitmap.rect(), {});
    return makeLayer(sheet);
}

GpuController::Layer GpuController::makeLayer(std::shared_ptr<GPUSpriteSheet> sheet) const {
    return std::make_shared<GPUSpriteRenderLayer>(*Link<GpuContext>(context3D), std::move(sheet));
}

void GpuController::buildBackground(DisplayNode& background) {
    // The old layer has to leave the stage before the member is overwritten; afterwards nothing
    // here could remove it. On the first build it is null and this does nothing.
    setShown(backgroundLayer_, false);
    backgroundLayer_ = makeOpaqueLayer(background, {SQUARE, SQUARE}, square_.screen.width / SQUARE);
    // Both sprites show picture 0 of the same sheet. layOutLayers() spreads the first over the
    // screen's width and sets the second to the square, hidden until it is asked for.
    backgroundSprite_ = backgroundLayer_->createChild(0);
    background2_ = backgroundLayer_->createChild(0);
    layOutLayers();
    setSecondBackgroundVisible(false);
    setShown(backgroundLayer_, true);
}

void GpuController::setSecondBackgroundVisible(bool visible) {
    if (!background2_)
        return;
    background2_->visible = visible;
    background2_->invaild = true;
}

void GpuController::buildLogo() {
    const SymbolRegistry& symbols = SymbolRegistry::instance();
    const auto first = symbols.bitmap(LOGO_SYMBOLS[0]);
    // The first frame sets the cell for all of them, so the frames have to be of one size. The gap
    // keeps neighbours apart in the sheet.
    const Size cell{first->width() + LOGO_GAP, first->height() + LOGO_GAP};
    const auto sheet = std::make_shared<GPUSpriteSheet>(LOGO_COLUMNS * cell.width, LOGO_ROWS * cell.height,
                                                        first->density());
    for (const char* name : LOGO_SYMBOLS) {
        // The number of sprites so far gives the next free cell: with 3 in the sheet, 3 / 3 is row
        // 1 with remainder 0, the first cell of the second row.
        const auto [row, column] = std::div(static_cast<int>(sheet->numSprites()), LOGO_COLUMNS);
        sheet->addSprite(*symbols.bitmap(name), first->rect(), {column * cell.width, row * cell.height});
    }

    hideLogo();
    logoLayer_ = makeLayer(sheet);
    const auto logo = std::make_shared<AnimatedSprite>(LOGO_SEQUENCE);
    logoLayer_->addChild(logo, 0);
    const double scale = square_.scale() * LOGO_SCALE;
    // Centred by its scaled width: 200 wide on a screen of 1000 puts it at 400. The layer stays
    // hidden until showLogo().
    place(*logo, {(square_.screen.width - first->width() * scale) / 2, LOGO_TOP}, scale);
}

void GpuController::buildChatBackground() {
    // The holder gives the created symbol a parent whose width and height set the size of the
    // bitmap.
    const auto holder = make<Sprite>();
    holder->addChild(SymbolRegistry::instance().create("game_chat_bg_2"));
    hideChatBg();
    chatBgLayer_ = makeOpaqueLayer(*holder, {holder->width(), holder->height()}, square_.scale());
    chatBgSprite = chatBgLayer_->createChild(0);
    layOutLayers();
}

void GpuController::layOutLayers() {
    if (chatBgLayer_)
        place(*chatBgSprite, square_.toScreen(CHAT_BACKGROUND_PLACE), square_.scale());
    if (backgroundLayer_) {
        // A screen 1520 wide shows the 760 units at a scale of 2, from the upper left corner.
        place(*backgroundSprite_, {}, square_.screen.width / SQUARE);
        place(*background2_, square_.toScreen({}), square_.scale());
    }
}

// A layer's `parent` tells whether it is on a stage, so showing it twice adds it once.
void GpuController::setShown(const Layer& layer, bool shown) {
    if (layer && !shown)
        gpuStage().removeLayer(layer);
    else if (layer && !layer->parent)
        gpuStage().addLayer(layer);
}

bool GpuController::isLogoVisible() const {
    return logoLayer_ && logoLayer_->parent;
}

} // namespace zoltary
