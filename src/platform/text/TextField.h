#pragma once

#include "platform/display/DisplayNode.h"
#include "platform/text/TextFormat.h"

namespace zoltary {

class TextEditor;
class TextLayout;
class StyledText;

/// Which edge of a field stays put when it takes the size of its text.
enum class AutoSize { None, Left, Center, Right };

/// Of "left", "center" or "right"; any other name means none.
AutoSize autoSizeNamed(std::string_view name);

struct LineMetrics {
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

/// A label or a text entry: a box, 100 by 100 at first, with a gutter of 2 units around its text. Text is
/// UTF-8 and positions in it count UTF-16 units. An edit by the user sends a bubbling Event::CHANGE.
class TextField : public DisplayNode {
public:
    static constexpr double GUTTER = 2;

    TextField();
    /// A label that takes the size of its plain text and ignores the pointer.
    TextField(const std::string& text, const TextFormat& format);
    ~TextField() override;

    std::string text() const;
    int length() const;
    /// Both show the text in the default format. The markup is <font color size face>, <b>, <i>, <u>, <br>,
    /// <p align> and entities; other tags are dropped.
    virtual void setText(const std::string& text);
    virtual void setHtmlText(const std::string& markup);

    /// For text that is set or typed from now on.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& changes);
    /// For the present text, or the part of it from `begin` up to `end`.
    void setTextFormat(const TextFormat& changes, int begin = 0, int end = -1);
    /// For both.
    void applyFormat(const TextFormat& changes);
    /// Of the character at that position.
    TextFormat textFormatAt(int index) const;
    uint32_t textColor() const { return defaultFormat_.color.value_or(0); }
    void setTextColor(uint32_t color) { applyFormat({.color = color}); }

    /// These resize the box and never scale the text. Auto-size overrules them, but for the width of text
    /// that wraps.
    void setWidth(double width) override;
    void setHeight(double height) override;
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    /// Whether the user can enter line breaks.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    void setBackground(std::optional<uint32_t> color);
    void setBorder(std::optional<uint32_t> color);

    /// Of the text alone, without the gutter; 0 when there is none.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    LineMetrics lineMetrics(int line) const;
    /// The character under a point of the field's own coordinates, or -1.
    int charIndexAt(Point point) const;

    /// Whether the user can edit the text.
    bool isInput() const { return input_; }
    void setInput(bool input);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);
    /// The characters that the user may enter, with ranges as in "0-9a-f"; empty allows all.
    void setRestrict(const std::string& allowed);
    /// The length beyond which the user can enter no more; 0 sets no limit.
    void setMaxChars(int maxChars);

    int caretIndex() const;
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    /// The caret goes to `end`.
    void setSelection(int begin, int end);
    void replaceText(int begin, int end, const std::string& text);
    /// Leaves the caret after the new text.
    void replaceSelectedText(const std::string& text);
    bool hasFocus() const;
    /// Takes the focus, which raises the soft keyboard where there is one.
    void requestSoftKeyboard();

protected:
    std::optional<Rect> contentBounds() const override { return box(); }
    std::optional<Rect> inkBounds() const override;
    void paintContent(Canvas& canvas) const override;

private:
    friend class PointerTracker;
    friend class Stage;
    friend class TextEditor;

    Rect box() const;
    const TextLayout& layout() const;
    Point textOrigin() const;
    TextEditor& editor();
    void setContent(StyledText content);
    void invalidateLayout();
    void keepAnchor();

    std::unique_ptr<StyledText> content_;
    mutable std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextEditor> editor_;
    TextFormat defaultFormat_;
    Size size_{100, 100};
    std::optional<uint32_t> background_;
    std::optional<uint32_t> border_;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool input_ = false;
    bool selectable_ = true;
};

} // namespace zoltary
