#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace zoltary {

/// A text entry with a hint. The field's key, text-input, change and focus events bubble up to it.
class TextInput : public Sprite {
public:
    explicit TextInput(double fontSize = 11.5) : fontSize_(fontSize) {}

    /// What was entered; never the hint.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    const std::string& hintText() const { return hintText_; }
    void setHintText(const std::string& hint);
    uint32_t hintColor() const { return hintColor_; }
    void setHintColor(uint32_t color);
    /// Shows from the next text on.
    uint32_t textColor() const { return textColor_; }
    void setTextColor(uint32_t color) { textColor_ = color; }
    std::string font() const { return textField->defaultTextFormat().font.value_or(""); }
    void setFont(const std::string& font) { textField->applyFormat({.font = font}); }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    bool multiline() const { return textField->multiline(); }
    void setMultiline(bool multiline) { textField->setMultiline(multiline); }

    double width() const override { return textField->width(); }
    double height() const override { return textField->height(); }
    void setWidth(double width) override { textField->setWidth(width); }
    void setHeight(double height) override { textField->setHeight(height); }

    const std::shared_ptr<TextField> textField = make<TextField>();
    /// In UTF-16 units. Of a longer text the end is kept.
    int32_t maxSize = 2500;

protected:
    void construct() override;

private:
    std::string limited(const std::string& text) const;
    void showHintIfEmpty();
    void showEntry();
    void onAttached();
    void onDetached();
    void onStagePress(const PointerEvent& event);
    void onFocusIn();
    void onTextChange();

    double fontSize_;
    std::string text_;
    std::string hintText_ = "Mesaj yaz...";
    uint32_t hintColor_ = 0x7F828A;
    uint32_t textColor_ = 0x000000;
    bool showsHint_ = false;
};

} // namespace zoltary
