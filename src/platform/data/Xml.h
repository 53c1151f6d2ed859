#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zoltary {

/// An element with all that is inside it. Names are given without their namespace prefix.
struct Xml {
    /// The root element. Throws Error when the document is not well-formed.
    static Xml parse(std::string_view document);

    bool hasAttribute(std::string_view attributeName) const;
    /// Empty when there is no such attribute.
    std::string attribute(std::string_view attributeName) const;

    std::string toString() const;
    bool operator==(const Xml&) const = default;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;
    /// The text that stands directly in the element, without the white space around it.
    std::string text;
};

} // namespace zoltary
