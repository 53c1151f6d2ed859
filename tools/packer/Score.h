#pragma once

#include "Synthesis.h"

#include <QString>

#include <map>

namespace packer {

/// Plays the score "<name>.notes" of every sound that the table `list` in `folder` names.
std::map<QString, Samples> playScores(const QString& folder, const QString& list);

} // namespace packer
