/*
 * Chooses the Qt font for a text format. Names registered with registerTypeface() lead to a family
 * and weight; fontOf() looks them up and adds size, style and fallback families.
 */
#include "platform/text/layout/Typefaces.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <map>

namespace zoltary {
namespace {

struct Typeface {
    QString family;
    bool bold;
};

std::map<std::string, Typeface>& typefaces() {
    // Made on first use and never destroyed, so it can be used while other statics are being set
    // up or torn down.
    static auto& registered = *new std::map<std::string, Typeface>;
    return registered;
}

// An unregistered name falls back to Lato, in bold if the name contains "Bold", case included.
Typeface typefaceNamed(const std::string& name) {
    const auto found = typefaces().find(name);
    return found != typefaces().end() ? found->second
                                      : Typeface{"Lato", name.find("Bold") != std::string::npos};
}

} // namespace

void registerTypeface(const std::string& name, const std::string& family, bool bold) {
    typefaces()[name] = {QString::fromStdString(family), bold};
}

double fontSize(const TextFormat& format) {
    // Absent, zero and negative sizes give 12; others are kept within 1 to 200, so 0.5 gives 1.
    const double size = format.size.value_or(0);
    return size > 0 ? std::clamp(size, 1.0, 200.0) : 12;
}

QFont fontOf(const TextFormat& format) {
    const Typeface typeface = typefaceNamed(format.font.value_or(""));
    QFont font(QStringList{typeface.family, "Lato", "Noto Color Emoji", "Noto Sans CJK JP"});
    // Size 12 becomes 240 pixels, and 12.33 becomes 247, an error of only 0.02 units once scaled
    // down.
    font.setPixelSize(static_cast<int>(std::round(fontSize(format) * FONT_ZOOM)));
    // A bold typeface stays bold even where the format sets `bold` to false.
    font.setBold(typeface.bold || format.bold.value_or(false));
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    // Hinted widths would change with the scale, and coloured fringes need an opaque ground.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace zoltary
