#include "Template.h"

#include "Emoji.h"
#include "Files.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace packer {
namespace {

constexpr int MAX_DEPTH = 16;

[[noreturn]] void fail(const QString& fault) {
    throw std::invalid_argument(fault.toStdString());
}

template <class Replacer>
QString replaced(const QString& text, const QRegularExpression& pattern, Replacer replacer) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(done, match.capturedStart() - done) + replacer(match);
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

QString valueOf(const QString& placeholder, const Parameters& parameters) {
    if (placeholder.startsWith('=')) {
        // Rounded, because SVG readers choke on the 6e-17 that cos(90) gives.
        const double value = std::round(evaluate(placeholder.mid(1), parameters) * 1e4) / 1e4;
        return QString::number(value + 0.0, 'f', QLocale::FloatingPointShortest);
    }
    if (!parameters.contains(placeholder))
        fail("unknown parameter \"" + placeholder + '"');
    return parameters[placeholder];
}

/// Goes round again while placeholders are left, so that they may nest and a cell may hold some.
QString filled(QString text, const Parameters& parameters) {
    static const QRegularExpression PLACEHOLDER(R"(\{\{([^{}]*)\}\})");
    for (int round = 0; text.contains("{{"); ++round) {
        if (round == MAX_DEPTH)
            fail("\"{{\" is not closed, or a parameter holds itself");
        text = replaced(text, PLACEHOLDER,
                        [&](const auto& match) { return valueOf(match.captured(1).trimmed(), parameters); });
    }
    return text;
}

QString insideRoot(const QString& svg) {
    const QString root = rootTag(svg);
    const qsizetype start = svg.indexOf(root) + root.size();
    return root.endsWith("/>") ? QString() : svg.mid(start, svg.lastIndexOf("</svg>") - start);
}

QString load(const QString& path, const Parameters& parameters, const QString& resources, int depth) {
    static const QRegularExpression COMMENT("<!--.*?-->", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression INCLUDE(R"(<include\s(?:[^>"']|"[^"]*"|'[^']*')*/>)");
    if (depth == MAX_DEPTH)
        fail(path + " includes itself");

    const QString text = filled(QString::fromUtf8(readFile(path)).remove(COMMENT), parameters);
    return replaced(text, INCLUDE, [&](const auto& match) {
        Parameters inner = parameters;
        inner.insert(attributesOf(match.captured()));
        const QString part = inner.take("href");
        try {
            return insideRoot(load(resources + '/' + part, inner, resources, depth + 1));
        } catch (const std::invalid_argument& error) {
            fail("in " + part + ": " + error.what());
        }
    });
}

/// The renderer knows only `xlink:href`, while a drawing may use the plain `href` of SVG 2.
QString withXlink(QString svg) {
    static const QRegularExpression PLAIN_HREF(R"(\shref=)");
    svg.replace(PLAIN_HREF, " xlink:href=");
    if (svg.contains("xlink:") && !rootTag(svg).contains("xmlns:xlink"))
        svg.insert(svg.indexOf("<svg") + qstrlen("<svg"), R"( xmlns:xlink="http://www.w3.org/1999/xlink")");
    return svg;
}

QString withPictograms(const QString& svg) {
    static const QRegularExpression IMAGE(R"(<image\s[^>]*?(emoji:([^"']*))[^>]*>)");
    return replaced(svg, IMAGE, [](const auto& match) {
        const Parameters attributes = attributesOf(match.captured());
        const QSizeF size(attributes["width"].toDouble(), attributes["height"].toDouble());
        return match.captured().replace(match.captured(1), emojiDataUri(match.captured(2), size));
    });
}

} // namespace

QString expand(const Drawing& drawing, const QString& resources) {
    try {
        return withPictograms(withXlink(load(drawing.source, drawing.parameters, resources, 0))).trimmed();
    } catch (const std::exception& error) {
        throw SourceError(drawing.place(), error.what());
    }
}

Parameters attributesOf(const QString& tag) {
    static const QRegularExpression ATTRIBUTE(R"re(([\w:.-]+)\s*=\s*(?|"([^"]*)"|'([^']*)'))re");
    Parameters attributes;
    for (const QRegularExpressionMatch& match : ATTRIBUTE.globalMatch(tag))
        attributes[match.captured(1)] = match.captured(2);
    return attributes;
}

QString rootTag(const QString& svg) {
    static const QRegularExpression ROOT(R"(<svg\b[^>]*>)");
    const auto root = ROOT.match(svg);
    if (!root.hasMatch())
        fail("there is no <svg> element");
    return root.captured();
}

} // namespace packer
