#pragma once

#include <QSizeF>
#include <QString>

namespace packer {

/// A pictogram of the installed colour font as a PNG `data:` address, centred in a box of `size` units.
/// `codePoints` are hexadecimal and joined by "-". Throws `std::invalid_argument` when the font lacks it.
QString emojiDataUri(const QString& codePoints, QSizeF size);

} // namespace packer
