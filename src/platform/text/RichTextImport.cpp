/*
 * Turns markup into paragraphs of formatted spans. FlowReader takes the XML token by token and
 * keeps a stack of scopes, one for each open element, from which text gets its format and link. If
 * the source has no markup or is not well-formed, each of its lines becomes a plain paragraph
 * instead.
 */
#include "platform/text/RichText.h"

#include "platform/text/Markup.h"
#include "platform/text/Utf.h"
#include "platform/text/layout/Typefaces.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zoltary {
namespace {

/// Given as "150%", as a multiple such as "1.5", or in units such as "18".
std::optional<double> lineHeightOf(const MarkupTag& tag, double fontSize) {
    // At font size 12, "150%", "1.5" and "18" all give 1.5: numbers up to 4 count as multiples,
    // larger ones are divided by the font size. Zero, negative or unreadable heights give nothing,
    // and the inherited one stays.
    constexpr double LARGEST_MULTIPLE = 4;
    const double height = tag.number("lineheight").value_or(0);
    if (height <= 0)
        return {};
    if (tag.text("lineheight")->endsWith('%'))
        return height / 100;
    return height <= LARGEST_MULTIPLE ? height : height / fontSize;
}

/// What an element hands down to its content.
struct Scope {
    // A paragraph without spans, which openParagraph copies as the start of a new one.
    RichParagraph look;
    std::optional<std::string> link;
    bool keepsSpaces = false;

    Scope inside(const MarkupTag& tag) const {
        Scope scope = *this;
        RichParagraph& own = scope.look;
        // Has to come before the line height, which is worked out from the element's own font
        // size.
        own.format = look.format.with(tag.format());
        own.spaceBefore = tag.number("paragraphspacebefore").value_or(look.spaceBefore);
        own.spaceAfter = tag.number("paragraphspaceafter").value_or(look.spaceAfter);
        own.lineHeight = lineHeightOf(tag, fontSize(own.format)).value_or(look.lineHeight);
        if (const auto spaces = tag.text("whitespacecollapse"))
            scope.keepsSpaces = *spaces == "preserve";
        if (tag.name == "a")
            scope.link = tag.text("href").value_or("").toStdString();
        return scope;
    }
};

class FlowReader {
public:
    /// The element around the markup allows several at its top.
    explicit FlowReader(QString markup) {
        // An XML declaration may stand only at the very start of a document, and the added <div>
        // would come before it.
        markup.remove(QRegularExpression(R"(^\x{FEFF}?\s*<\?xml[^>]*>)"));
        // XML itself does not define &nbsp;, so it would be an error; the numeric form is the same
        // character.
        xml_.addData("<div>" + markup.replace("&nbsp;", "&#160;") + "</div>");
        // Without this, a prefix that is never declared would be an error. name() cuts prefixes
        // off.
        xml_.setNamespaceProcessing(false);
    }

    std::optional<std::vector<RichParagraph>> read() {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                start(tag());
            else if (xml_.isEndElement())
                end();
            else if (xml_.isCharacters())
                addCharacters(xml_.text().toString());
        }
        // One error discards all paragraphs read so far, so the caller never gets half a text.
        return xml_.hasError() ? std::nullopt : std::optional(std::move(paragraphs_));
    }

private:
    QString name() const { return xml_.qualifiedName().toString().section(':', -1).toLower(); }

    bool isBlock() const { return name() == "p" || name() == "div" || name() == "li"; }

    MarkupTag tag() const {
        MarkupTag tag{name()};
        for (const QXmlStreamAttribute& attribute : xml_.attributes())
            tag.attributes[attribute.qualifiedName().toString().toLower()] = attribute.value().toString();
        return tag;
    }

    void start(const MarkupTag& tag) {
        // The stack starts with one default scope, so there is something to inherit from even for
        // the outermost element.
        scopes_.push_back(scopes_.back().inside(tag));
        // A block ends the open paragraph both where it starts and where it ends: "a<p>b</p>c"
        // gives three paragraphs. Only <p> opens one at once, even if it stays empty; the other
        // blocks wait for their first text.
        inParagraph_ &= !isBlock();
        if (tag.name == "p")
            openParagraph();
        else if (tag.name == "br" || tag.name == "tab")
            add(tag.name == "br" ? "\n" : "\t");
    }

    void end() {
        scopes_.pop_back();
        inParagraph_ &= !isBlock();
    }

    void openParagraph() {
        paragraphs_.push_back(scopes_.back().look);
        inParagraph_ = afterSpace_ = true;
    }

    void addCharacters(QString text) {
        // Blanks between blocks are just the layout of the source, and would open paragraphs of
        // their own.
        if (!inParagraph_ && xml_.isWhitespace())
            return;
        if (!scopes_.back().keepsSpaces) {
            text.replace(spaces_, " ");
            // Joins blanks across spans: in "a <b> b</b>" the second span loses its blank, and the
            // text reads "a b". A paragraph's first blank goes as well.
            if ((afterSpace_ || !inParagraph_) && text.startsWith(' '))
                text.remove(0, 1);
        }
        if (!text.isEmpty())
            add(text);
    }

    // The text must not be empty, since its last character is read below. A line break counts as a
    // space, so blanks after it are dropped.
    void add(const QString& text) {
        if (!inParagraph_)
            openParagraph();
        const Scope& scope = scopes_.back();
        paragraphs_.back().spans.push_back({text.toStdString(), scope.look.format, scope.link});
        afterSpace_ = text.back().isSpace();
    }

    QXmlStreamReader xml_;
    QRegularExpression spaces_{R"([ \t\r\n]+)"};
    std::vector<Scope> scopes_{1};
    std::vector<RichParagraph> paragraphs_;
    bool inParagraph_ = false;
    bool afterSpace_ = true;
};

} // namespace

std::vector<RichParagraph> importRichText(const std::string& markup) {
    const QString source = QString::fromStdString(repairUtf8(markup));
    // A document type could define entities that name files, or that grow without end.
    if ((source.contains('<') || source.contains('&')) && !source.contains("<!DOCTYPE")) {
        if (auto paragraphs = FlowReader(source).read())
            return std::move(*paragraphs);
    }
    std::vector<RichParagraph> plain;
    // "a\r\nb" gives the paragraphs "a" and "b"; an empty source gives none.
    if (!source.isEmpty()) {
        for (QString line : source.split('\n'))
            plain.emplace_back().addText(line.remove('\r').toStdString());
    }
    return plain;
}

} // namespace zoltary
