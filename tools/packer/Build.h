#pragma once

#include "Formats.h"

namespace packer {

/// The pack, the default files and the stand-in server's pictures, by path relative to the programs.
Files buildResources(const QString& resources);

/// The streamed tracks. They are slow to make and seldom change, so they are built on their own.
Files buildMusic(const QString& resources);

} // namespace packer
