/*
 * Stores text as runs and answers each edit with a new copy. Runs are built in append() alone,
 * which joins text of equal format and turns each line end into one "\n", so no run is empty and
 * neighbouring runs differ in format. Comparing two texts run by run relies on that form.
 * paragraphs() then cuts the runs at "\n" for the layout.
 */
#include "platform/text/StyledText.h"

#include "platform/text/Utf.h"
#include "platform/text/layout/Typefaces.h"

#include <algorithm>

namespace zoltary {

std::u16string StyledText::text() const {
    std::u16string all;
    for (const Run& run : runs_)
        all += run.text;
    return all;
}

int StyledText::length() const {
    size_t units = 0;
    for (const Run& run : runs_)
        units += run.text.size();
    return static_cast<int>(units);
}

// With runs of 3 and 2 units, index 3 becomes 0 after the first run and -2 after the second, which
// is thus the one. A negative index gives the first run's format.
const TextFormat* StyledText::formatAt(int index) const {
    for (const Run& run : runs_) {
        index -= static_cast<int>(run.text.size());
        if (index < 0)
            return &run.format;
    }
    return runs_.empty() ? nullptr : &runs_.back().format;
}

void StyledText::append(std::u16string_view text, const TextFormat& format) {
    if (text.empty())
        return;
    if (runs_.empty() || runs_.back().format != format)
        runs_.push_back({{}, format});
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the "\r" of a pair, since its "\n" comes next, and turns a lone "\r" into "\n":
        // "a\r\nb\rc" becomes "a\nb\nc".
        if (!text.substr(i).starts_with(u"\r\n"))
            runs_.back().text += text[i] == u'\r' ? u'\n' : text[i];
    }
}

void StyledText::appendPart(const StyledText& source, int begin, int end, const TextFormat& changes) {
    int offset = 0;
    for (const Run& run : source.runs_) {
        const auto size = static_cast<int>(run.text.size());
        // Cuts the range down to this run: for 5 to 20 and a run of 4 units at offset 3, that is 2
        // to 4. A run outside the range gives an empty piece, which append() ignores.
        const int first = std::clamp(begin - offset, 0, size);
        const int last = std::clamp(end - offset, first, size);
        append(std::u16string_view(run.text).substr(first, last - first), run.format.with(changes));
        offset += size;
    }
}

StyledText StyledText::replaced(int begin, int end, const StyledText& other) const {
    StyledText result;
    result.appendPart(*this, 0, begin);
    result.appendPart(other, 0, other.length());
    // The maximum keeps a reversed range from doubling text: 5 to 3 just inserts at 5.
    result.appendPart(*this, std::max(begin, end), length());
    return result;
}

StyledText StyledText::restyled(int begin, int end, const TextFormat& changes) const {
    StyledText part;
    part.appendPart(*this, begin, end, changes);
    return replaced(begin, end, part);
}

std::vector<RichParagraph> StyledText::paragraphs(const TextFormat& emptyFormat) const {
    std::vector<RichParagraph> all;
    const auto open = [&](const TextFormat& format) {
        all.push_back({.format = format, .lineHeight = FONT_ASCENT + FONT_DESCENT});
    };
    open(emptyFormat);
    for (const Run& run : runs_) {
        // What a run leaves open must not be filled in from the run that begins its paragraph.
        const TextFormat complete = TextFormat{.font = "",
                                               .size = fontSize({}),
                                               .color = 0,
                                               .bold = false,
                                               .italic = false,
                                               .underline = false}
                                        .with(run.format);
        for (size_t begin = 0; begin < run.text.size();) {
            const size_t end = std::min(run.text.find(u'\n', begin), run.text.size());
            // While a paragraph has no spans, the run that reaches it sets its format, in place of
            // the one from the line break before it.
            if (all.back().spans.empty())
                all.back().format = run.format;
            all.back().addText(fromUtf16(run.text.substr(begin, end - begin)), complete);
            // Opened at the break itself, so text that ends in "\n" gets an empty last paragraph,
            // and a paragraph without a break goes on into the next run.
            if (end < run.text.size())
                open(run.format);
            begin = end + 1;
        }
    }
    return all;
}

} // namespace zoltary
