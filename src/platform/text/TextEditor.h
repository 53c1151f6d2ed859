#pragma once

#include "platform/display/InputEvents.h"
#include "platform/time/Timer.h"

#include <algorithm>

namespace zoltary {

class Canvas;
class StyledText;
class TextField;

/// The caret and selection of a text field, and what the user's keys do to its text. Points and rectangles
/// are in the field's coordinates.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field);

    int caret() const { return caret_; }
    int begin() const { return std::min(anchor_, caret_); }
    int end() const { return std::max(anchor_, caret_); }
    void select(int anchor, int caret);
    /// After the text has changed.
    void fitSelection();
    void setFocused(bool focused);
    void pointAt(Point point, bool extend);

    void pressKey(const KeyEvent& key);
    /// Typed or pasted text, in the place of the selection.
    void enter(const std::string& text);
    void setPreedit(const std::string& text, int cursor);
    StyledText withPreedit(const StyledText& content) const;

    /// How far the text is moved to keep the caret in sight.
    Point scroll() const;
    Rect caretRect() const;
    /// The selection and the caret.
    void paintMarks(Canvas& canvas) const;

    /// As given to TextField::setRestrict().
    std::u16string allowed;
    int maxChars = 0;

private:
    std::optional<int> destination(const KeyEvent& key) const;
    void runShortcut(int keyCode);
    void erase(bool forward);
    void edit(const std::string& text);
    std::u16string admitted(std::u16string_view text) const;
    Rect caretInText() const;
    void showCaret();
    void blink();

    TextField& field_;
    int anchor_ = 0;
    int caret_ = 0;
    std::u16string preedit_;
    int preeditCursor_ = 0;
    bool focused_ = false;
    bool caretLit_ = false;
    mutable Point scroll_;
    Timer blinkTimer_;
};

} // namespace zoltary
