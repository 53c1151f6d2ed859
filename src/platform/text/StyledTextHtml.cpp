/*
 * Reads markup in one pass over its tags and entities and adds the text between them in the format
 * on top of a stack. An opening tag pushes its changes over the current format, and a closing tag
 * goes back to the format from before it. Broken markup is no error: what does not match is kept
 * as text.
 */
#include "platform/text/StyledText.h"

#include "platform/text/Markup.h"

#include <QRegularExpression>

namespace zoltary {
namespace {

MarkupTag readTag(const QString& name, const QString& attributes) {
    // The branch reset "(?|" puts the value in group 2 however it is quoted, so size="12",
    // size='12' and size=12 read alike.
    static const auto& attribute =
        *new QRegularExpression(R"re((\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s/]+)))re");
    MarkupTag tag{name.toLower()};
    for (const auto& match : attribute.globalMatch(attributes))
        tag.attributes[match.captured(1).toLower()] = match.captured(2);
    return tag;
}

/// Empty for an entity that is not known.
QString entityText(const QString& name) {
    static constexpr std::pair<const char*, char16_t> NAMED[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const auto& [known, character] : NAMED) {
        if (name == known)
            return QChar(character);
    }
    // A number that can't be read comes out as 0 and is refused below. The test for "#" there also
    // refuses a name such as "a65", whose tail happens to be a number.
    const char32_t code = name.startsWith("#x") ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    return name.startsWith('#') && code > 0 && code <= QChar::LastValidCodePoint ? QString::fromUcs4(&code, 1)
                                                                                 : QString();
}

} // namespace

StyledText StyledText::fromHtml(std::u16string_view markup, const TextFormat& base) {
    if (markup.find_first_of(u"<&") == markup.npos)
        return {markup, base};

    // Groups 1 to 3 are the slash, name and attributes of a tag, and group 4 is an entity. A
    // letter must follow the "<", so "a < b" stays text.
    static const auto& token = *new QRegularExpression(R"(<(/?)([A-Za-z]\w*+)([^<>]*+)>|&(#?\w{1,8});)");
    const QString source = QString::fromUtf16(markup.data(), std::ssize(markup));
    std::vector<std::pair<QString, TextFormat>> open{{{}, base}};
    StyledText result;
    bool paragraphEnded = false;
    const auto add = [&](std::u16string_view text) {
        // The break after a paragraph waits for more text, so "<p>a</p><p>b</p>" gives "a\nb" with
        // no empty line at the end. Empty text must not use up the flag, hence the order of the
        // tests.
        if (!text.empty() && std::exchange(paragraphEnded, false))
            result.append(u"\n", open.back().second);
        result.append(text, open.back().second);
    };

    size_t done = 0;
    for (const auto& match : token.globalMatch(source)) {
        add(markup.substr(done, match.capturedStart() - done));
        done = match.capturedEnd();
        const MarkupTag tag = readTag(match.captured(2), match.captured(3));
        if (tag.name.isEmpty()) {
            const QString text = entityText(match.captured(4));
            add((text.isEmpty() ? match.captured() : text).toStdU16String());
        } else if (tag.name == "br") {
            add(u"\n");
        } else if (match.capturedLength(1) == 0) {
            if (!match.captured(3).endsWith('/'))
                open.emplace_back(tag.name, open.back().second.with(tag.format()));
        } else {
            // Closes the innermost tag of that name with all that was opened inside it: in
            // "<b><i>x</b>y" the "y" is plain again. The nameless bottom entry never matches, so
            // the stack can't run empty.
            const auto opened = std::find_if(open.rbegin(), open.rend(),
                                             [&](const auto& one) { return one.first == tag.name; });
            if (opened != open.rend())
                open.erase(std::prev(opened.base()), open.end());
            paragraphEnded |= tag.name == "p";
        }
    }
    add(markup.substr(done));
    return result;
}

} // namespace zoltary
