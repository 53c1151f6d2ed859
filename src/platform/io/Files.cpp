/*
 * Reads whole files, replaces files atomically and tests whether a path is taken, reporting
 * failure by return value.
 */
#include "platform/io/Files.h"

#include "platform/io/QtBytes.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>

namespace zoltary {

std::optional<Bytes> readWholeFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    // An empty array can mean an empty file or a failed read, and only the error state tells them
    // apart.
    return file.error() == QFile::NoError ? std::optional(toBytes(content)) : std::nullopt;
}

bool writePrivateFile(const std::string& path, std::span<const uint8_t> bytes) {
    QSaveFile file(QString::fromStdString(path));
    // Permissions are narrowed before any byte is written. A failing step skips commit(), which
    // leaves the old file as it was.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(toQByteArray(bytes)) == std::ssize(bytes) && file.commit();
}

bool mayExist(const std::string& path) {
    std::error_code ignored;
    // The link itself is examined, so a dangling one counts as present.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

} // namespace zoltary
