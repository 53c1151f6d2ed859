#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace packer {

/// A fault in the sources. Its message starts with the place to look at, as a compiler's does.
struct SourceError : std::runtime_error {
    SourceError(const QString& place, const QString& fault)
        : std::runtime_error((place + ": " + fault).toStdString()) {}
};

QByteArray readFile(const QString& path);

/// Makes the missing folders too. A reader never sees a half-written file.
void writeFile(const QString& path, const QByteArray& bytes);

/// The paths below `folder` whose names match, sorted so that every build gives the same bytes.
QStringList findFiles(const QString& folder, const QString& pattern);

} // namespace packer
