/*
 * Reads, writes and lists files, and turns a failure to open, read-only or for writing, into a
 * SourceError that names the path.
 */
#include "Files.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

namespace packer {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(path, file.errorString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // A failure here is not tested, but shows when the file cannot be opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The bytes replace the old file only at commit(); after an earlier failure the old one stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SourceError(path, file.errorString());
}

QStringList findFiles(const QString& folder, const QString& pattern) {
    QStringList paths;
    for (QDirIterator files(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << files.next();
    paths.sort();
    return paths;
}

} // namespace packer
