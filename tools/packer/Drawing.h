#pragma once

#include "Expression.h"

#include <vector>

namespace packer {

/// One output of an SVG source: the file itself, or one row of its table of variants.
struct Drawing {
    QString source;
    /// Relative to the folder that was searched, without ".svg".
    QString name;
    Parameters parameters;

    /// How error messages name it.
    QString place() const;
};

/// The drawings of one SVG file, or of all those below a folder.
std::vector<Drawing> findDrawings(const QString& path);

} // namespace packer
