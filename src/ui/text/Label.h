#pragma once

#include "platform/text/TextField.h"
#include "ui/components/Placement.h"
#include "ui/text/Caption.h"
#include "ui/text/Font.h"

namespace zoltary {

/// A text that takes its own size and ignores the pointer. Its limits and its place hold through every change
/// of text or language; after the latter, the component that it is in lays out again.
class Label : public TextField {
public:
    explicit Label(const TextFormat& format);

    void setCaption(Caption caption);
    void setText(const std::string& text) override { setCaption(text); }
    void setHtmlText(const std::string& markup) override { setCaption(ownMarkup(markup)); }
    /// The size that the text has while it fits.
    void setFontSize(double size);

    /// Makes the font smaller whenever the text would be wider.
    void fitWidth(double maxWidth);
    /// Breaks the lines at that width, and makes the font smaller whenever they would be higher than a
    /// `maxHeight` above 0.
    void wrapIn(double width, double maxHeight = 0, TextAlign align = TextAlign::Left);
    /// Keeps the label at that place in a box of its parent, and no wider than the box.
    void keepIn(const Rect& box, Anchor anchor = Anchor::CENTRE);

private:
    friend class TextFieldUtil;

    struct Place {
        Rect box;
        Anchor anchor;
    };

    void showCaption();
    void followLanguage();
    void changeFont(const std::string& font);
    void layOutOwner();
    void arrange();
    void shrinkToLimits();
    void showSize(double size);

    Caption caption_;
    std::optional<Place> place_;
    /// 0 sets no limit.
    Size limits_;
    double fullSize_;
    double shownSize_;
};

// Both take the Japanese or Korean font while that language is in use.
std::shared_ptr<Label> boldLabel(Caption caption, double size, uint32_t color,
                                 std::optional<Filter> filter = {});
std::shared_ptr<Label> regularLabel(Caption caption, double size, uint32_t color,
                                    std::optional<Filter> filter = {});
/// Bold, and in the same font in every language: for amounts and timers. With a plain string it needs nothing
/// from the resource pack.
std::shared_ptr<Label> fixedLabel(Caption caption, double size, uint32_t color,
                                  std::optional<Filter> filter = {});

inline GlowFilter outlineGlow(uint32_t color = 0x000000, double blur = 2, double strength = 5) {
    return {.color = color, .blurX = blur, .strength = strength};
}

inline DropShadowFilter textShadow() {
    return {.distance = 1, .alpha = 0.7, .blurX = 2};
}

} // namespace zoltary
