#pragma once

#include "Synthesis.h"

#include <QByteArray>

namespace packer {

/// 16-bit PCM.
QByteArray encodeWav(const Samples& samples);

/// Carries the tag that tells a decoder how much padding to drop, so that the track loops without a gap.
QByteArray encodeMp3(const Samples& samples);

} // namespace packer
