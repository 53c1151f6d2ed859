#pragma once

#include "platform/text/TextField.h"
#include "ui/components/UIComponent.h"
#include "ui/text/Caption.h"

namespace zoltary {

class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_ENTER = "textEnter";

    explicit TextEvent(std::string text = {}) : Event(TEXT_ENTER), text(std::move(text)) {}

    std::string text;
};

/// A text whose look comes from a style. Changes of format and size show at the next update. It keeps its
/// font and its text when the language changes.
class Text : public UIComponent {
public:
    explicit Text(std::shared_ptr<Style> style = nullptr, const std::string& text = {});

    std::string text() const { return textField->text(); }
    void setText(const Caption& caption);

    /// Those of the text itself while the field takes its size.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    void setFont(const std::string& font) { changeFormat({.font = font}); }
    void setTextSize(double size) { changeFormat({.size = size}); }
    void setTextColor(uint32_t color) { changeFormat({.color = color}); }
    void setTextAlign(const std::string& name) { changeFormat({.align = textAlignNamed(name)}); }
    void setLeading(double leading) { changeFormat({.leading = leading}); }
    bool bold() const { return format_.bold.value_or(false); }
    void setBold(bool bold) { changeFormat({.bold = bold}); }
    void setAutoSize(const std::string& name) { textField->setAutoSize(autoSizeNamed(name)); }
    /// "input" lets the user edit the text; Enter then sends a TextEvent.
    void setType(const std::string& type) { textField->setInput(type == "input"); }

    void setMouseInteraction(bool enabled) override;
    void update(const WorldStep& worldStep = {}) override;
    void destroy() override;

    const std::shared_ptr<TextField> textField = make<TextField>();

protected:
    void buildStyleSheet() override;
    void configureChildren() override { textField->applyFormat(format_); }
    void updateDisplayList() override { addChild(textField); }
    void initialize() override;

private:
    void changeFormat(const TextFormat& changes);
    void onKeyDown(const KeyEvent& event);

    TextFormat format_;
    bool invalidFormat_ = true;
    bool invaildSize_ = true;
    Caption oldText_;
};

} // namespace zoltary
