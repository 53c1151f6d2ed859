#pragma once

#include "platform/text/TextFormat.h"

#include <QString>

#include <map>

namespace zoltary {

/// An element of a label's or a rich text's markup. Its name and those of its attributes are in lower case.
struct MarkupTag {
    QString name;
    std::map<QString, QString> attributes;

    std::optional<QString> text(const char* attribute) const;
    /// Also of "12px". Absent for what is no number of a sensible size.
    std::optional<double> number(const char* attribute) const;
    /// What the element does to the text inside it.
    TextFormat format() const;
};

} // namespace zoltary
