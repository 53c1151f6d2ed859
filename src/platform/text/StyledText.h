#pragma once

#include "platform/text/RichText.h"

namespace zoltary {

/// The content of a text field: runs of UTF-16 text with a format each. Lines end in "\n".
class StyledText {
public:
    StyledText() = default;
    StyledText(std::u16string_view text, const TextFormat& format) { append(text, format); }

    /// Tolerates anything: what is no tag stays text.
    static StyledText fromHtml(std::u16string_view markup, const TextFormat& base);

    std::u16string text() const;
    int length() const;
    /// Of the character there, or of the last one; null when there is no text.
    const TextFormat* formatAt(int index) const;

    void append(std::u16string_view text, const TextFormat& format);
    [[nodiscard]] StyledText replaced(int begin, int end, const StyledText& other) const;
    [[nodiscard]] StyledText restyled(int begin, int end, const TextFormat& changes) const;

    /// At least one. `emptyFormat` gives the height of the line when there is no text.
    std::vector<RichParagraph> paragraphs(const TextFormat& emptyFormat) const;

    bool operator==(const StyledText&) const = default;

private:
    struct Run {
        std::u16string text;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    void appendPart(const StyledText& source, int begin, int end, const TextFormat& changes = {});

    std::vector<Run> runs_;
};

} // namespace zoltary
