#pragma once

#include "Drawing.h"
#include "Formats.h"

namespace packer {

/// The drawings as picture files, each under `prefix` + its name.
Files renderPictures(const std::vector<Drawing>& drawings, const QString& prefix, const QString& resources);

/// The drawings as symbols: "name@1", "name@2" and so on become the frames of the symbol "name".
Symbols collectSymbols(const std::vector<Drawing>& drawings, const QString& resources);

} // namespace packer
