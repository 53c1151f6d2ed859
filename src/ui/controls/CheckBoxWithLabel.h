#pragma once

#include "ui/controls/CheckBox.h"
#include "ui/text/Label.h"

namespace zoltary {

/// A text with a CheckBox to its right. A press on either flips it and then sends Event::CHANGE; a press
/// handler of a higher priority prevents that with stopImmediatePropagation().
class CheckBoxWithLabel : public UIComponent {
public:
    explicit CheckBoxWithLabel(std::shared_ptr<Style> style = nullptr, Caption label = {},
                               bool selected = false);

    bool selected() const { return checkBox->selected(); }
    /// Sends no event.
    void setSelected(bool selected) { checkBox->setSelected(selected); }
    std::string label() const { return labelView->text(); }
    void setLabel(Caption label);
    void setTextColor(uint32_t color);
    /// Counts only until the label is made.
    void setFont(const std::string& font) { format_.font = font; }
    void relayout() { onResize(); }

    // The box alone, at 1, 2, 4 and 6 times its size.
    void nomalMode() { scaleBox(1); }
    void fsMode2() { scaleBox(2); }
    void fsMode() { scaleBox(4); }
    void fsMode3() { scaleBox(6); }

    void destroy() override;

    std::shared_ptr<CheckBox> checkBox;
    std::shared_ptr<Label> labelView;

protected:
    void buildStyleSheet() override;
    void createChildren() override;
    void updateDisplayList() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void scaleBox(double scale);
    void toggle();

    Caption firstLabel_;
    bool selectedAtFirst_;
    TextFormat format_;
};

} // namespace zoltary
