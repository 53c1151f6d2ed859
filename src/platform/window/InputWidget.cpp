/*
 * Translates Qt's mouse, wheel, key and input method events into calls on the Stage. One key press
 * may arrive there twice, as a key code through keyDown() and as characters through typeText(),
 * while composed text comes through inputMethodEvent(). followTextEntry() runs at construction and
 * on each TEXT_ENTRY_CHANGE, and enables the input method only while the stage has a caret. The
 * entry it records tells a mouse press whether there may be text to commit first.
 */
#include "platform/window/InputWidget.h"

#include "platform/display/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

#include <algorithm>

namespace zoltary {
namespace {

/// A wheel's notch is 120, and scrolls three lines.
constexpr int WHEEL_ANGLE_PER_LINE = 40;

constexpr std::pair<int, int> NAMED_KEYS[] = {
    {Qt::Key_Backspace, KeyEvent::BACKSPACE},
    {Qt::Key_Tab, KeyEvent::TAB},
    {Qt::Key_Return, KeyEvent::ENTER},
    {Qt::Key_Enter, KeyEvent::ENTER},
    {Qt::Key_Escape, KeyEvent::ESCAPE},
    {Qt::Key_End, KeyEvent::END},
    {Qt::Key_Home, KeyEvent::HOME},
    {Qt::Key_Left, KeyEvent::LEFT},
    {Qt::Key_Up, KeyEvent::UP},
    {Qt::Key_Right, KeyEvent::RIGHT},
    {Qt::Key_Down, KeyEvent::DOWN},
    {Qt::Key_Delete, KeyEvent::DELETE},
};

/// The desktop's own shortcuts, which also hold under a layout without Latin letters.
constexpr std::pair<QKeySequence::StandardKey, int> EDITING_SHORTCUTS[] = {{QKeySequence::Copy, 'C'},
                                                                           {QKeySequence::Cut, 'X'},
                                                                           {QKeySequence::Paste, 'V'},
                                                                           {QKeySequence::SelectAll, 'A'}};

// Qt numbers letter keys by their capitals, so a and Shift+A both give 'A'. A key outside the
// table and these ranges, such as F1, gives nothing.
std::optional<int> keyCodeOf(int key) {
    for (const auto& [qtKey, code] : NAMED_KEYS)
        if (key == qtKey)
            return code;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == ' ')
        return key;
    return {};
}

Point placeOf(const QSinglePointEvent& event) {
    return {event.position().x(), event.position().y()};
}

} // namespace

InputWidget::InputWidget() {
    // Without this, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Stage::instance().addEventListener(Stage::TEXT_ENTRY_CHANGE, {this, &InputWidget::followTextEntry});
    // A field may have the focus already, with no change left to hear of.
    followTextEntry();
}

void InputWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // What is being composed goes into its field before the press sends it or moves the caret.
    if (entry_)
        QGuiApplication::inputMethod()->commit();
    Stage::instance().pointerDown(placeOf(*event));
}

void InputWidget::mouseMoveEvent(QMouseEvent* event) {
    Stage::instance().pointerMove(placeOf(*event));
}

void InputWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Stage::instance().pointerUp(placeOf(*event));
}

void InputWidget::leaveEvent(QEvent*) {
    Stage::instance().pointerLeave();
}

void InputWidget::wheelEvent(QWheelEvent* event) {
    // Small turns add up: 30 kept and 30 more make 60, which is one line with 20 kept. Division
    // and remainder both round towards zero, so -50 gives -1 line and keeps -10.
    wheelRest_ += event->angleDelta().y();
    const int lines = wheelRest_ / WHEEL_ANGLE_PER_LINE;
    wheelRest_ %= WHEEL_ANGLE_PER_LINE;
    if (lines != 0)
        Stage::instance().wheel(placeOf(*event), lines);
}

void InputWidget::keyPressEvent(QKeyEvent* event) {
    Stage& stage = Stage::instance();
    // A match ends the event here, so a shortcut types no character.
    for (const auto& [shortcut, letter] : EDITING_SHORTCUTS)
        if (event->matches(shortcut))
            return stage.keyDown(letter, {.control = true});

    // Some systems report AltGr, which types characters, as Control and Alt together.
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool control = held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::AltModifier);
    if (const auto code = keyCodeOf(event->key()))
        stage.keyDown(*code, {.shift = held.testFlag(Qt::ShiftModifier), .control = control});

    const QString text = event->text();
    // Enter, for one, carries a carriage return as its text; such control characters count only as
    // key codes.
    if (!control && !text.isEmpty() && text.front().category() != QChar::Other_Control)
        stage.typeText(text.toStdString());
}

void InputWidget::inputMethodEvent(QInputMethodEvent* event) {
    Stage& stage = Stage::instance();
    if (!event->commitString().isEmpty()) {
        // The committed text takes the place of what was being composed, so that goes first.
        stage.setPreedit({}, 0);
        stage.typeText(event->commitString().toStdString());
    }
    // The cursor stands at the end unless an attribute places it.
    auto cursor = static_cast<int>(event->preeditString().size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            cursor = attribute.start;
    // Set last, because one event may both commit text and begin the next composition. An empty
    // string ends composing.
    stage.setPreedit(event->preeditString().toStdString(), cursor);
}

QVariant InputWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (const auto caret = Stage::instance().caretRect(); caret && query == Qt::ImCursorRectangle)
        return QRectF(caret->x, caret->y, caret->width, caret->height).toAlignedRect();
    return QWidget::inputMethodQuery(query);
}

void InputWidget::followTextEntry() {
    const Stage& stage = Stage::instance();
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    // Focus without a caret counts as no entry, which turns the input method off.
    const void* entry = stage.caretRect() ? stage.focus() : nullptr;
    // Going straight from one field to another is a change as well, and the reset keeps a
    // composition from following into the new field.
    if (std::exchange(entry_, entry) != entry) {
        inputMethod.reset();
        setAttribute(Qt::WA_InputMethodEnabled, entry != nullptr);
        inputMethod.setVisible(entry != nullptr);
    }
    // Also needed within the same field, where the caret may have moved.
    inputMethod.update(Qt::ImCursorRectangle);
}

} // namespace zoltary
