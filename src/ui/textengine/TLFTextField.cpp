#include "ui/textengine/TLFTextField.h"

#include "platform/text/RichTextView.h"
#include "ui/text/Font.h"

#include <cmath>

namespace zoltary {

void TLFTextField::createChildren() {
    flow_ = addChild(make<RichTextView>(TextFormat{.font = Font::STANDART}));
}

void TLFTextField::setText(const std::string& markup) {
    constexpr double WIDEST_NATURAL = 700;
    if (markup == text_)
        return;
    text_ = markup;
    flow_->paragraphs() = importRichText(markup);
    // Rounded up, so that the longest line is sure to fit again.
    if (width_ == 0)
        width_ = std::ceil(flow_->compose(WIDEST_NATURAL).width);
    height_ = flow_->compose(width_).height;
}

} // namespace zoltary
