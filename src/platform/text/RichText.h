#pragma once

#include "platform/text/TextFormat.h"

#include <memory>
#include <vector>

namespace zoltary {

class DisplayNode;

/// A run of text in one format, or one inline picture.
struct RichSpan {
    std::string text;
    TextFormat format;
    /// Makes the span a link, and is what a tap on it reports.
    std::optional<std::string> link;
    /// Scaled to `pictureSize` units each way, and set on the bottom of the line.
    std::shared_ptr<DisplayNode> picture;
    double pictureSize = 0;
};

struct RichParagraph {
    /// What its spans leave open, and the alignment, margins and indent.
    TextFormat format;
    std::vector<RichSpan> spans;
    double spaceBefore = 0;
    double spaceAfter = 0;
    /// From baseline to baseline, as a multiple of the font size.
    double lineHeight = 1.2;

    RichParagraph& addText(std::string text, TextFormat format = {});
    RichParagraph& addLink(std::string text, std::string link, TextFormat format = {});
    RichParagraph& addPicture(std::shared_ptr<DisplayNode> picture, double size);
    std::string text() const;
};

/// Reads <TextFlow>, <div>, <p>, <span>, <a>, <font>, <b>, <i>, <u> and <br/> with the attributes color,
/// size, fontSize, fontWeight, fontStyle, textDecoration, textAlign, textIndent, paragraphStartIndent,
/// paragraphEndIndent, paragraphSpaceBefore, paragraphSpaceAfter and lineHeight. Other elements give just
/// their text, and nothing is ever loaded. What is not well-formed comes back as plain text.
std::vector<RichParagraph> importRichText(const std::string& markup);

} // namespace zoltary
