#pragma once

#include "platform/text/TextFormat.h"

class QFont;

namespace zoltary {

/// The height of a line above and below its baseline, as shares of the font size. They are the same for
/// every family, so that a layout holds in all languages.
constexpr double FONT_ASCENT = 0.95;
constexpr double FONT_DESCENT = 0.22;

/// Qt's fonts come in whole pixels, so text is laid out this much larger and drawn scaled down.
constexpr double FONT_ZOOM = 20;

void registerTypeface(const std::string& name, const std::string& family, bool bold);
double fontSize(const TextFormat& format);
/// Enlarged by FONT_ZOOM.
QFont fontOf(const TextFormat& format);

} // namespace zoltary
