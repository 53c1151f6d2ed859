#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class RichTextView;

/// A whole text in the markup of importRichText(). Its height is that of the text.
class TLFTextField : public UIComponent {
public:
    /// With a width of 0 it takes that of its first text's longest line.
    explicit TLFTextField(double width = 0) { width_ = width; }

    const std::string& text() const { return text_; }
    void setText(const std::string& markup);

protected:
    void createChildren() override;

private:
    std::string text_;
    std::shared_ptr<RichTextView> flow_;
};

} // namespace zoltary
