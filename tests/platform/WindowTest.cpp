/*
 * Tests the real window: what it paints from the GPU surface and the stage above it, and how it
 * turns Qt events into stage input. The fixture creates the window first, then obtains the GPU
 * context and waits until the window is exposed. Tests present pictures or send events, let the
 * event loop settle, and compare the window's backing store, a snapshot or the stage's state.
 */
#include "platform/window/Window.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/text/TextField.h"
#include "support/PlatformTest.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zoltary {
namespace {

// Opaque ARGB, the form in which both QImage::pixel and the snapshots give colours. The sprites'
// fillRect is called without the alpha byte.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;

class WindowTest : public PlatformTest {
protected:
    WindowTest() : PlatformTest(Display::Screen, {.screen = ScreenSize{200, 100}}) {
        surface.requestContext();
        // Lets the requested context arrive, since the next statement already uses it.
        clock.advance(0);
        program = surface.context()->createProgram(
            "layout(location = 0) in vec2 at; void main() { gl_Position = vec4(at, 0.0, 1.0); }",
            "out vec4 fragment; void main() { fragment = vec4(1.0, 0.0, 0.0, 1.0); }");
        EXPECT_TRUE(waitUntil([&] { return widget.windowHandle()->isExposed(); }));
    }

    /// A red square of 20 pixels on blue, at y 20.
    void presentSquareAt(double x) {
        // Clip space runs from -1 to 1 over 200 pixels, so 20 pixels are 0.2: x 80 gives -0.2 to
        // 0. Vertically, 0.6 and 0.2 are y 20 and 40 of 100.
        const auto left = static_cast<float>(x / 100 - 1);
        const float right = left + 0.2f;
        GpuContext& context = *surface.context();
        context.configureBackBuffer({200, 100});
        context.clear(BLUE);
        // The extent names the same square in pixels and has to follow the vertices when they
        // change.
        context.draw({.program = program,
                      .streams = {{2, {left, 0.2f, right, 0.2f, right, 0.6f, left, 0.6f}}},
                      .indices = {0, 1, 2, 0, 2, 3},
                      .extent = Rect{x, 20, 20, 20}});
        context.present();
        settle();
    }

    // Handling one event can post another, such as a repaint, so one round may not be enough.
    void settle() {
        for (int round = 0; round < 3; ++round)
            application.processEvents();
    }

    /// What the window system is given, as opposed to what a snapshot composes anew.
    QImage shown() const {
        // The reference cast throws if the backing store is not a plain image. The conversion sets
        // alpha to 0xFF, which lets pixels be compared with the constants above.
        return dynamic_cast<QImage&>(*widget.backingStore()->paintDevice())
            .convertToFormat(QImage::Format_RGB32);
    }

    // Events go to the native window's object, so that Qt itself finds the widget for them.
    // sendEvent returns after they are handled, so a temporary will do.
    void send(QEvent&& event) { QCoreApplication::sendEvent(widget.windowHandle(), &event); }
    void mouse(QEvent::Type type, QPointF place, Qt::MouseButton button = Qt::LeftButton) {
        // Qt does not count a button as held any more in the event that reports its release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        send(QMouseEvent(type, place, widget.mapToGlobal(place), button, held, Qt::NoModifier));
    }
    void key(int key, const char* text, Qt::KeyboardModifiers held = {}) {
        send(QKeyEvent(QEvent::KeyPress, key, held, text));
    }

    Window window;
    // The declaration order matters: the window must exist before its widget can be found among
    // the top-level ones.
    QWidget& widget = *QApplication::topLevelWidgets().front();
    Stage& stage = Stage::instance();
    GpuSurface& surface = GpuSurface::instance();
    std::shared_ptr<const GpuProgram> program;
};

// Qt reads the scale factor when the application is created, so this has to be the first base
// class, ahead of the fixture that creates it.
struct PixelRatio : testing::WithParamInterface<double> {
    PixelRatio() { qputenv("QT_SCALE_FACTOR", QByteArray::number(GetParam())); }
};

class WindowRatioTest : public PixelRatio, public WindowTest {};

TEST_P(WindowRatioTest, PartialUpdatesLeaveASharpPictureOfBothLayers) {
    const auto sprite = stage.addChild(make<Sprite>());
    sprite->graphics().fillRect({0, 28, 8, 32}, 0x00FF00);
    // The square moves a little, further, far away and back, so old and new places sometimes
    // overlap and sometimes do not. Whatever an update fails to repaint stays behind and is
    // counted below.
    for (const double x : {3, 17, 41, 102, 80}) {
        sprite->setX(x + 4);
        presentSquareAt(x);
    }

    const double ratio = GetParam();
    const QImage picture = shown();
    ASSERT_EQ(picture.size(), QSize(200, 100) * ratio);
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Tests the middle of each device pixel in logical coordinates: at 1.25, column 105
            // gives 105.5 / 1.25 = 84.4, inside the sprite. The final edges are multiples of 4 and
            // fall on whole pixels at every ratio, so no blended colour is allowed.
            const Point point{(x + 0.5) / ratio, (y + 0.5) / ratio};
            const uint32_t beneath = Rect{80, 20, 20, 20}.contains(point) ? RED : BLUE;
            wrong += picture.pixel(x, y) != (Rect{84, 28, 8, 32}.contains(point) ? GREEN : beneath);
        }
    }
    EXPECT_EQ(wrong, 0);
    // Snapshots use logical coordinates: 82 lies in the square left of the sprite, 86 in the
    // sprite, which is on top.
    EXPECT_EQ(window.snapshot()->pixelAt(82, 30), RED);
    EXPECT_EQ(window.snapshot()->pixelAt(86, 30), GREEN);
}

INSTANTIATE_TEST_SUITE_P(, WindowRatioTest, testing::Values(1, 1.25, 2));

TEST_F(WindowTest, AnUnchangedFrameIsNotPresented) {
    presentSquareAt(20);
    const int presented = window.presentedFrames();
    presentSquareAt(20);
    presentSquareAt(20);
    EXPECT_EQ(window.presentedFrames(), presented);
    // One pixel of movement is enough for a new picture, and it must cost exactly one.
    presentSquareAt(21);
    EXPECT_EQ(window.presentedFrames(), presented + 1);
}

TEST_F(WindowTest, APressShowsItsEffectWithoutAFrame) {
    const auto button = stage.addChild(make<Sprite>());
    button->graphics().fillRect({50, 50, 20, 20}, 0xFF0000);
    button->addEventListener(PointerEvent::TOUCH_BEGIN,
                             {this, [&] {
                                  button->graphics().fillRect({50, 50, 20, 20}, 0x00FF00);
                              }});

    mouse(QEvent::MouseButtonPress, {60, 60}, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, {60, 60}, Qt::RightButton);
    settle();
    // The right button must not count as a touch, so the button is still red.
    EXPECT_EQ(shown().pixel(60, 60), RED);
    mouse(QEvent::MouseButtonPress, {60, 60});
    // The clock is not advanced, so the new colour has to come from the press itself.
    settle();
    EXPECT_EQ(shown().pixel(60, 60), GREEN);
}

TEST_F(WindowTest, SmallTurnsOfTheWheelAddUp) {
    int lines = 0;
    stage.addEventListener(PointerEvent::MOUSE_WHEEL,
                           {this, [&](const PointerEvent& event) { lines += event.delta; }});
    for (int turn = 0; turn < 8; ++turn)
        send(QWheelEvent({5, 5}, widget.mapToGlobal(QPointF(5, 5)), {}, {0, -15}, {}, {}, Qt::NoScrollPhase,
                         false));
    // Qt counts 120 for one notch, here worth three lines. A turn of 15 is only 0.375 of a line,
    // so the parts must be kept until 8 * 15 make a full notch.
    EXPECT_EQ(lines, -3);
}

TEST_F(WindowTest, KeysAnInputMethodAndTheClipboardEditTheFocusedField) {
    const auto field = stage.addChild(make<TextField>());
    field->setInput(true);
    field->setSize(150, 30);
    // Input methods are enabled only while an input field has the focus.
    EXPECT_FALSE(widget.testAttribute(Qt::WA_InputMethodEnabled));
    mouse(QEvent::MouseButtonPress, {10, 10});
    mouse(QEvent::MouseButtonRelease, {10, 10});
    EXPECT_TRUE(widget.testAttribute(Qt::WA_InputMethodEnabled));

    key(Qt::Key_A, "a");
    key(Qt::Key_Ccedilla, "ç");
    key(Qt::Key_B, "b");
    // Backspace comes with a text of its own, which must not be typed into the field.
    key(Qt::Key_Backspace, "\b");
    QInputMethodEvent composing("に", {});
    QCoreApplication::sendEvent(&widget, &composing);
    EXPECT_EQ(field->text(), "aç");
    QInputMethodEvent committing;
    committing.setCommitString("日");
    QCoreApplication::sendEvent(&widget, &committing);
    // Selects all, cuts and pastes twice. The first paste fills the emptied field and the second
    // follows at the caret.
    for (const int letter : {Qt::Key_A, Qt::Key_X, Qt::Key_V, Qt::Key_V})
        key(letter, "", Qt::ControlModifier);
    EXPECT_EQ(field->text(), "aç日aç日");
}

TEST_F(WindowTest, ClosingItEndsTheLoop) {
    // The timer fires only once the loop is running, so the close happens inside run().
    QTimer::singleShot(0, &widget, &QWidget::close);
    EXPECT_EQ(application.run(), 0);
}

} // namespace
} // namespace zoltary
