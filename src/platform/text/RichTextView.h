#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/RichText.h"

namespace zoltary {

class TextLayout;

/// A press on a link of a RichTextView.
class RichLinkEvent : public Event {
public:
    static constexpr std::string_view LINK = "link";

    explicit RichLinkEvent(std::string link) : Event(LINK), link(std::move(link)) {}

    std::string link;
};

/// Shows paragraphs of spans, links and pictures. Edit paragraphs() freely; compose() shows the result.
/// A link is underlined while the mouse is over it, and a tap on it sends a RichLinkEvent.
class RichTextView : public Sprite {
public:
    /// `format` holds for whatever the paragraphs leave open.
    explicit RichTextView(TextFormat format = {});
    ~RichTextView() override;

    std::vector<RichParagraph>& paragraphs() { return paragraphs_; }
    const std::vector<RichParagraph>& paragraphs() const { return paragraphs_; }
    void setFormat(TextFormat format) { format_ = std::move(format); }

    /// Breaks the lines at that width and returns the size of the content, whose width is the longest line's.
    Size compose(double width);
    /// Where the first span with this link lies, once composed.
    std::optional<Rect> linkBounds(const std::string& link) const;

protected:
    std::optional<Rect> contentBounds() const override;
    std::optional<Rect> inkBounds() const override;
    bool contentContains(Point point) const override { return DisplayNode::contentContains(point); }
    void paintContent(Canvas& canvas) const override;

private:
    struct LinkArea {
        std::string link;
        int begin;
        int end;
        uint32_t color;
    };

    const LinkArea* linkAt(Point global) const;
    void hover(const LinkArea* link);
    void press(const PointerEvent& event);
    void release(const PointerEvent& event);

    TextFormat format_;
    std::vector<RichParagraph> paragraphs_;
    std::unique_ptr<TextLayout> layout_;
    std::vector<LinkArea> links_;
    const LinkArea* hovered_ = nullptr;
    std::optional<std::string> pressed_;
    Point pressPoint_;
};

} // namespace zoltary
