#pragma once

#include "Expression.h"

#include <vector>

namespace packer {

/// The rows of a table whose cells are split by "|" and whose first row names the columns.
/// Empty lines and lines that start with "#" are skipped.
std::vector<Parameters> readTable(const QString& path);

} // namespace packer
