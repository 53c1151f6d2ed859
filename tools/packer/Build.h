#pragma once

#include "Formats.h"

namespace packer {

/// All that is made from the sources in `resources`, by path relative to the programs.
Files buildResources(const QString& resources);

} // namespace packer
