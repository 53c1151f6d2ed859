#pragma once

#include <QMap>
#include <QString>

namespace packer {

using Parameters = QMap<QString, QString>;

/// Works out + - * /, parentheses, `sin` and `cos` (in degrees), `min` and `max` over numbers and numeric
/// parameters. Throws `std::invalid_argument` for anything else.
double evaluate(const QString& expression, const Parameters& parameters);

} // namespace packer
