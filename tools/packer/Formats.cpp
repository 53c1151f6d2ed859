/*
 * Builds two binary formats from nested pieces, with all numbers big-endian and each string or
 * block preceded by its length. Both containers are ordered maps, so equal contents give equal
 * bytes.
 */
#include "Formats.h"

#include <QtEndian>

namespace packer {
namespace {

enum EntryKind : qint32 { DirectoryEntry = 0, FileEntry = 1 };

template <class Number>
QByteArray number(qsizetype value) {
    QByteArray bytes(sizeof(Number), 0);
    qToBigEndian(Number(value), bytes.data());
    return bytes;
}

QByteArray text(const QString& value) {
    // The length counts UTF-8 bytes, not characters, and must fit in 16 bits.
    const QByteArray bytes = value.toUtf8();
    return number<quint16>(bytes.size()) + bytes;
}

QByteArray block(const QByteArray& bytes) {
    return number<qint32>(bytes.size()) + bytes;
}

/// The client drops the last character of a stored path to get its key.
QByteArray entryHead(EntryKind kind, const QString& path) {
    // For "res/a.png" this stores "a.png", "res/a.png/" and "res/a.png"; the added slash is the
    // character the client drops.
    return number<qint32>(kind) + text(path.section('/', -1)) + text(path + '/') + text(path);
}

} // namespace

QByteArray encodeLibrary(const Symbols& symbols) {
    // The four letters stand bare, without a length before them.
    QByteArray bytes = "ZAL1" + number<qint32>(symbols.size());
    for (const auto& [name, symbol] : symbols) {
        bytes += text(name) + number<quint8>(symbol.kind) + number<qint32>(symbol.parts.size());
        for (const QByteArray& part : symbol.parts)
            bytes += block(part);
    }
    return bytes;
}

QByteArray encodePack(const Files& files) {
    QByteArray bytes = text("VFSFILE") + entryHead(DirectoryEntry, "res") + number<qint32>(files.size());
    for (const auto& [path, content] : files)
        bytes += entryHead(FileEntry, path) + block(content);
    return bytes;
}

} // namespace packer
