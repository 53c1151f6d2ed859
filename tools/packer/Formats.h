#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>

namespace packer {

/// Contents by path.
using Files = std::map<QString, QByteArray>;

struct Symbol {
    enum Kind : quint8 { Vector = 1, Bitmap = 2, Sound = 3, Font = 4 };

    Kind kind;
    QList<QByteArray> parts;
};

using Symbols = std::map<QString, Symbol>;

/// The bytes of an ".assets" file.
QByteArray encodeLibrary(const Symbols& symbols);

/// The bytes of "fs.fs". All files hang directly under the root: the client finds them by their full path,
/// and each entry for a folder would only lengthen its paced scan.
QByteArray encodePack(const Files& files);

} // namespace packer
