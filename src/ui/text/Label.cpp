/*
 * Shows a caption at the largest size that its limits allow. Changes of text, font, size or limit
 * lead to arrange(), which first shrinks the text and then puts it in its place. `fullSize_` is
 * the size wanted and `shownSize_` the one last set here, so a label can grow back when its text
 * gets shorter. A change of language or font also makes the nearest component above lay out again.
 */
#include "ui/text/Label.h"

#include "ui/components/Chores.h"
#include "ui/components/UIComponent.h"
#include "ui/text/TextFieldUtil.h"

#include <algorithm>
#include <utility>

namespace zoltary {
namespace {

constexpr double DEFAULT_SIZE = 12;
constexpr double SMALLEST_SIZE = 5;
/// After the change of fonts and before the screens' own handlers.
constexpr int RELABEL_PRIORITY = 50;

} // namespace

Label::Label(const TextFormat& format)
    : TextField({}, format), fullSize_(format.size.value_or(DEFAULT_SIZE)), shownSize_(fullSize_) {
    setMultiline(true);
}

void Label::setCaption(Caption caption) {
    // Registered when the caption starts to follow the language, not again for the next one that
    // does. It stays when a plain caption comes, which is why followLanguage() checks first.
    if (caption.followsLanguage() && !caption_.followsLanguage())
        onLocaleChange({this, &Label::followLanguage}, RELABEL_PRIORITY);
    caption_ = std::move(caption);
    showCaption();
}

void Label::showCaption() {
    if (caption_.isMarkup())
        TextField::setHtmlText(caption_.text());
    else
        TextField::setText(caption_.text());
    arrange();
}

void Label::followLanguage() {
    if (!caption_.followsLanguage())
        return;
    showCaption();
    layOutOwner();
}

void Label::changeFont(const std::string& font) {
    if (defaultTextFormat().font == font)
        return;
    applyFormat({.font = font});
    arrange();
    layOutOwner();
}

void Label::layOutOwner() {
    // Plain sprites on the way up are passed over; a label outside any component changes nothing
    // else.
    for (Sprite* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* owner = dynamic_cast<UIComponent*>(ancestor))
            return owner->onResize();
    }
}

void Label::setFontSize(double size) {
    // Shown before arrange(), so that shrinkToLimits() finds format and `shownSize_` equal and
    // keeps the new full size.
    showSize(size);
    fullSize_ = size;
    arrange();
}

void Label::fitWidth(double maxWidth) {
    if (std::exchange(limits_.width, maxWidth) != maxWidth)
        arrange();
}

// Once lines wrap, room() looks at the height limit alone and ignores the one for width.
void Label::wrapIn(double width, double maxHeight, TextAlign align) {
    setWordWrap(true);
    setWidth(width);
    applyFormat({.align = align});
    limits_.height = maxHeight;
    arrange();
}

void Label::keepIn(const Rect& box, Anchor anchor) {
    place_ = {box, anchor};
    fitWidth(box.width);
    // Placed again here because fitWidth() does nothing when the width is the same as before,
    // though box or anchor may have changed.
    placeIn(*this, box, anchor);
}

void Label::arrange() {
    shrinkToLimits();
    if (place_)
        placeIn(*this, place_->box, place_->anchor);
}

void Label::shrinkToLimits() {
    // A size that differs from the one set here was given through the text format.
    if (const double size = defaultTextFormat().size.value_or(DEFAULT_SIZE); size != shownSize_)
        fullSize_ = shownSize_ = size;
    // Each pass starts from the full size, or a text that was shrunk once would stay small.
    showSize(fullSize_);

    // The share of the present size that should fit. A single line gives the ratio: a limit of 100
    // for a width of 125 makes 0.8, and size 20 becomes 16. Wrapped text breaks differently at
    // each size, so it goes down by a twentieth at a time. A width of 0 gives infinity, which
    // counts as fitting.
    const auto room = [this] {
        const Rect box = localBounds();
        if (wordWrap())
            return limits_.height > 0 && box.height > limits_.height ? 0.95 : 1.0;
        return limits_.width > 0 ? limits_.width / box.width : 1.0;
    };
    // Each step takes off at least 2 percent, so a share of 0.99 cannot make the loop crawl. It
    // ends at SMALLEST_SIZE even if the text is still too large.
    for (double share = room(); share < 1 && shownSize_ > SMALLEST_SIZE; share = room())
        showSize(std::max(SMALLEST_SIZE, shownSize_ * std::min(share, 0.98)));
}

void Label::showSize(double size) {
    if (size != defaultTextFormat().size.value_or(DEFAULT_SIZE))
        applyFormat({.size = size});
    shownSize_ = size;
}

std::shared_ptr<Label> boldLabel(Caption caption, double size, uint32_t color, std::optional<Filter> filter) {
    return TextFieldUtil::createTextField(std::move(caption), boldFormat(size, color), filter);
}

std::shared_ptr<Label> regularLabel(Caption caption, double size, uint32_t color,
                                    std::optional<Filter> filter) {
    return TextFieldUtil::createTextField(std::move(caption), regularFormat(size, color), filter);
}

std::shared_ptr<Label> fixedLabel(Caption caption, double size, uint32_t color,
                                  std::optional<Filter> filter) {
    // The last argument is what sets this apart from boldLabel().
    return TextFieldUtil::createTextField(std::move(caption), boldFormat(size, color), filter, false);
}

} // namespace zoltary
