/*
 * Turns a document into a tree of elements with QXmlStreamReader and writes such a tree back as
 * markup. The whole recursion shares one reader: each call consumes its element up to the matching
 * end tag, so that the caller goes on with whatever follows it.
 */
#include "platform/data/Xml.h"

#include "platform/events/Errors.h"
#include "platform/text/Utf.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace zoltary {
namespace {

using Attribute = std::pair<std::string, std::string>;

Xml readElement(QXmlStreamReader& reader) {
    Xml element{.name = reader.name().toString().toStdString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.emplace_back(attribute.name().toString().toStdString(),
                                        attribute.value().toString().toStdString());
    QString text;
    // A child's end tag is consumed by the recursive call, so the first EndElement seen here is
    // this element's own. After a parse error atEnd() is true, which ends every level of the
    // recursion, and parse() then throws.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader));
        else if (reader.isCharacters())
            text += reader.text();
    }
    element.text = text.trimmed().toStdString();
    return element;
}

} // namespace

Xml Xml::parse(std::string_view document) {
    QXmlStreamReader reader(QByteArray(document.data(), document.size()));
    Xml root;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            root = readElement(reader);
    if (reader.hasError())
        throw Error("Malformed XML in line " + std::to_string(reader.lineNumber()) + ": " +
                    reader.errorString().toStdString());
    return root;
}

bool Xml::hasAttribute(std::string_view attributeName) const {
    return std::ranges::find(attributes, attributeName, &Attribute::first) != attributes.end();
}

std::string Xml::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &Attribute::first);
    return found == attributes.end() ? std::string() : found->second;
}

std::string Xml::toString() const {
    std::string result = "<" + name;
    for (const auto& [key, value] : attributes)
        result += " " + key + "=\"" + escapeMarkup(value) + "\"";
    if (children.empty() && text.empty())
        return result + "/>";
    // The tree does not record where text stood among the children, so it is written before them:
    // "<a>x<b/>y</a>" comes back as "<a>xy<b/></a>".
    result += ">" + escapeMarkup(text);
    for (const Xml& child : children)
        result += child.toString();
    return result + "</" + name + ">";
}

} // namespace zoltary
