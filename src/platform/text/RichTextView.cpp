/*
 * Lays out paragraphs as one text, with pictures as children set into its lines, and reports taps
 * on links. compose does the layout and records the range of characters of each link; the pointer
 * handlers then ask the layout which character was hit and look for its range. Until compose has
 * run there is no layout, and the other methods allow for that.
 */
#include "platform/text/RichTextView.h"

#include "platform/display/RectMath.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Canvas.h"
#include "platform/text/layout/TextLayout.h"

#include <cmath>

namespace zoltary {
namespace {

/// In screen pixels. A pointer that has gone further was scrolling.
constexpr double TAP_SLACK = 12;

// The drawn area need not begin at the picture's origin, so it is measured at (0, 0) after scaling
// and the difference taken off. If it starts at x = -5 and belongs at 40, the picture goes to 45.
void setInLine(DisplayNode& picture, double size, const Rect& place) {
    picture.setPosition(0, 0);
    picture.setSize(size, size);
    const Rect drawn = picture.bounds();
    picture.setPosition(place.x - drawn.x, place.bottom() - drawn.bottom());
}

} // namespace

RichTextView::RichTextView(TextFormat format) : format_(std::move(format)) {
    // Presses on inline pictures then reach the view itself, which finds the link from the
    // position.
    setMouseChildren(false);
    addEventListener(PointerEvent::MOUSE_DOWN, {this, &RichTextView::press});
    addEventListener(PointerEvent::CLICK, {this, &RichTextView::release});
    addEventListener(PointerEvent::MOUSE_OUT, {this, [this] { hover(nullptr); }});
    addEventListener(PointerEvent::MOUSE_MOVE, {this, [this](const PointerEvent& event) {
                                                    if (!Stage::instance().isTouchScreen())
                                                        hover(linkAt(event.stagePoint()));
                                                }});
}

RichTextView::~RichTextView() = default;

Size RichTextView::compose(double width) {
    layout_ = std::make_unique<TextLayout>(paragraphs_, format_, width, true);
    // Points into links_, so it must be reset when that list is emptied.
    hovered_ = nullptr;
    links_.clear();
    removeChildren();

    int position = 0;
    for (const RichParagraph& paragraph : paragraphs_) {
        for (const RichSpan& span : paragraph.spans) {
            // Positions count UTF-16 units, not the bytes of the UTF-8 text: "é" is two bytes but
            // one position. A picture counts as one.
            const int length = span.picture ? 1 : static_cast<int>(QString::fromStdString(span.text).size());
            if (span.link)
                links_.push_back({*span.link, position, position + length,
                                  format_.with(paragraph.format).with(span.format).color.value_or(0)});
            if (span.picture)
                setInLine(*addChild(span.picture), span.pictureSize, layout_->caretRect(position));
            position += length;
        }
        // The break between paragraphs takes one position. After a paragraph "ab", a link "cd" at
        // the start of the next one covers 3 up to, but not including, 5.
        ++position;
    }
    invalidateContent();
    return layout_->size();
}

// Finds the first link with this target. If it wraps over several lines, only its first rectangle
// is returned.
std::optional<Rect> RichTextView::linkBounds(const std::string& link) const {
    const auto found = std::ranges::find(links_, link, &LinkArea::link);
    if (found == links_.end())
        return {};
    const auto rects = layout_->rangeRects(found->begin, found->end);
    return rects.empty() ? std::nullopt : std::optional(rects.front());
}

const RichTextView::LinkArea* RichTextView::linkAt(Point global) const {
    // Without a layout, -1 matches no link, as ranges start at 0 or later.
    const int character = layout_ ? layout_->characterAt(globalToLocal(global)) : -1;
    const auto found = std::ranges::find_if(
        links_, [=](const LinkArea& area) { return area.begin <= character && character < area.end; });
    return found == links_.end() ? nullptr : &*found;
}

void RichTextView::hover(const LinkArea* link) {
    if (std::exchange(hovered_, link) != link)
        invalidateContent();
}

void RichTextView::press(const PointerEvent& event) {
    const LinkArea* link = linkAt(event.stagePoint());
    // Keeps a copy of the link's text instead of a pointer, as compose may rebuild the list before
    // the release.
    pressed_ = link ? std::optional(link->link) : std::nullopt;
    pressPoint_ = event.stagePoint();
    hover(nullptr);
}

// Reports the link that was pressed, whatever lies under the pointer now. Moving 9 across and 8
// down makes about 12.04, which is already too far for a tap. The exchange makes each press count
// once.
void RichTextView::release(const PointerEvent& event) {
    const auto link = std::exchange(pressed_, std::nullopt);
    const Point way = event.stagePoint() - pressPoint_;
    if (link && std::hypot(way.x, way.y) <= TAP_SLACK)
        dispatchEvent(RichLinkEvent(*link));
}

std::optional<Rect> RichTextView::contentBounds() const {
    std::optional<Rect> all = Sprite::contentBounds();
    if (layout_ && !layout_->lines().empty()) {
        all = united(all, Rect{});
        for (const TextLayout::Line& line : layout_->lines())
            all = united(all, line.rect);
    }
    return all;
}

std::optional<Rect> RichTextView::inkBounds() const {
    return united(Sprite::contentBounds(), layout_ ? layout_->inkBounds() : std::nullopt);
}

void RichTextView::paintContent(Canvas& canvas) const {
    Sprite::paintContent(canvas);
    if (!layout_)
        return;
    layout_->paint(canvas, {});
    if (!hovered_)
        return;
    // A link that wraps has a rectangle on each line. Its underline is one unit high and starts a
    // tenth of the height above the bottom, so 2 units up for a height of 20.
    for (const Rect& rect : layout_->rangeRects(hovered_->begin, hovered_->end))
        canvas.fillRect({rect.x, rect.bottom() - rect.height / 10, rect.width, 1}, toColor(hovered_->color));
}

} // namespace zoltary
