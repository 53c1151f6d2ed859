#include "platform/display/Stage.h"

#include "platform/device/Device.h"
#include "platform/display/BitmapData.h"
#include "platform/display/input/HitTest.h"
#include "platform/display/input/PointerTracker.h"
#include "platform/display/render/Raster.h"
#include "platform/display/render/StageOutput.h"
#include "platform/display/render/Surface.h"
#include "platform/events/Errors.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextField.h"

namespace zoltary {

Stage& Stage::instance() {
    static const auto& stage = *new std::shared_ptr<Stage>(new Stage);
    return *stage;
}

Stage::Stage() : pointer_(std::make_unique<PointerTracker>(*this)), surface_(std::make_unique<Surface>()) {
    const ScreenSize screen = Device::instance().screen;
    size_ = fullScreenSize_ = {static_cast<double>(screen.width), static_cast<double>(screen.height)};
    onStage_ = true;
}

Stage::~Stage() = default;

void Stage::wakeOutput() {
    if (onChange_)
        onChange_();
}

void Stage::resize(Size size, double pixelRatio) {
    const bool resized = std::exchange(size_, size) != size;
    if (std::exchange(pixelRatio_, pixelRatio) != pixelRatio || resized)
        markChanged();
    if (resized)
        runGuarded([this] { dispatchEvent(RESIZE); });
}

void Stage::setFullScreen(bool fullScreen) {
    if (fullScreen != fullScreen_)
        dispatchEvent(FULL_SCREEN_REQUEST);
}

void Stage::notifyFullScreen(bool fullScreen, Size screenSize) {
    fullScreenSize_ = screenSize;
    if (std::exchange(fullScreen_, fullScreen) != fullScreen)
        runGuarded([this] { dispatchEvent(FULL_SCREEN); });
}

std::shared_ptr<BitmapData> Stage::snapshot() {
    const StageOutput::Frame frame = StageOutput::render();
    // The window has yet to see what was painted here.
    surface_->keepUnseen(frame.damage);
    return make<BitmapData>(std::make_unique<Raster>(frame.image), pixelRatio_);
}

bool Stage::isTouchScreen() const {
    return Device::instance().isHandheld();
}

DisplayNode& Stage::nodeAt(Point point) {
    DisplayNode* target = HitTest::target(*this, point);
    return target ? *target : *this;
}

void Stage::pointerDown(Point point) {
    pointer_->press(point);
}

void Stage::pointerMove(Point point) {
    pointer_->move(point);
}

void Stage::pointerUp(Point point) {
    pointer_->release(point);
}

void Stage::pointerLeave() {
    pointer_->leave();
}

void Stage::wheel(Point point, int delta) {
    pointer_->wheel(point, delta);
}

void Stage::setFocus(DisplayNode* node) {
    const Link<DisplayNode> former = focus_;
    if (node == former)
        return;
    if (TextEditor* formerEditor = editor())
        formerEditor->setFocused(false);
    focus_ = node;
    if (TextEditor* newEditor = editor())
        newEditor->setFocused(true);
    dispatchEvent(TEXT_ENTRY_CHANGE);

    if (former)
        former->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
    if (node && focus_ == node)
        node->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

TextEditor* Stage::editor() const {
    auto* field = dynamic_cast<TextField*>(focus_.get());
    return field ? &field->editor() : nullptr;
}

void Stage::keyDown(int keyCode, KeyEvent::Modifiers modifiers) {
    runGuarded([&] {
        DisplayNode& target = focus_ ? *focus_ : *this;
        const auto held = target.keepAlive();
        const auto* field = dynamic_cast<TextField*>(&target);
        const std::string text = field ? field->text() : "";
        const KeyEvent key(keyCode, modifiers);
        target.dispatchEvent(key);
        // A key on which a listener has changed the text, as Enter does in a chat, is used up.
        if (field && focus_ == field && field->text() == text)
            editor()->pressKey(key);
    });
}

void Stage::typeText(const std::string& text) {
    if (TextEditor* focused = editor())
        runGuarded([&] { focused->enter(text); });
}

void Stage::setPreedit(const std::string& text, int cursor) {
    if (TextEditor* focused = editor())
        runGuarded([&] { focused->setPreedit(text, cursor); });
}

std::optional<Rect> Stage::caretRect() const {
    const auto* field = dynamic_cast<TextField*>(focus_.get());
    if (!field || !field->isInput())
        return {};
    return focus_->globalMatrix().mapRect(editor()->caretRect());
}

} // namespace zoltary
