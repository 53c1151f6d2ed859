/*
 * Builds a paragraph span by span. Each add method returns the paragraph itself, so that calls can
 * be chained.
 */
#include "platform/text/RichText.h"

namespace zoltary {

RichParagraph& RichParagraph::addText(std::string text, TextFormat format) {
    spans.push_back({std::move(text), std::move(format)});
    return *this;
}

RichParagraph& RichParagraph::addLink(std::string text, std::string link, TextFormat format) {
    spans.push_back({std::move(text), std::move(format), std::move(link)});
    return *this;
}

// The span's text stays empty, so text() passes over the picture, although it takes up one
// character position in RichTextView.
RichParagraph& RichParagraph::addPicture(std::shared_ptr<DisplayNode> picture, double size) {
    spans.push_back({.picture = std::move(picture), .pictureSize = size});
    return *this;
}

std::string RichParagraph::text() const {
    std::string all;
    for (const RichSpan& span : spans)
        all += span.text;
    return all;
}

} // namespace zoltary
