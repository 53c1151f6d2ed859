#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

namespace packer {

/// Every drawing of the given SVG files and folders on one sheet, each above its name and size.
/// `scale` is in pixels per design unit.
QImage contactSheet(const QStringList& paths, const QColor& ground, double scale);

} // namespace packer
