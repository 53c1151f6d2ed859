/*
 * Draws a pictogram at the font's own size, shrinks it, pads it to the proportions of the wanted
 * box and wraps the PNG as text that can be embedded. The checks on size and font come before any
 * scaling, so a bad request ends in an exception and not in an empty picture.
 */
#include "Emoji.h"

#include "Picture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace packer {
namespace {

// The font holds bitmaps of one size, in pixels.
constexpr auto FAMILY = "Noto Color Emoji";
constexpr int NATIVE_SIDE = 128;

// Embedded images are sampled without averaging, so a small pictogram is shrunk smoothly beforehand.
constexpr double PIXELS_PER_UNIT = 3;
constexpr double MIN_SIDE = 48;

QImage glyph(const QString& codePoints) {
    std::u32string characters;
    for (const QString& codePoint : codePoints.split('-'))
        characters += char32_t(codePoint.toUInt(nullptr, 16));
    const QString text = QString::fromStdU32String(characters);

    QFont font(FAMILY);
    font.setPixelSize(NATIVE_SIDE);
    // Without this, a character that the font lacks would be taken from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    // Only the first character is looked up. A sequence that the font cannot join comes out as
    // several pictograms side by side, which shows as an advance above 192 pixels.
    if (!metrics.inFontUcs4(characters[0]) || width > NATIVE_SIDE * 3 / 2)
        throw std::invalid_argument(std::string(FAMILY) + " has no pictogram " + codePoints.toStdString());

    QImage image(NATIVE_SIDE, NATIVE_SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText((NATIVE_SIDE - width) / 2, metrics.ascent(), text);
    return image;
}

} // namespace

QString emojiDataUri(const QString& codePoints, QSizeF size) {
    if (size.isEmpty())
        throw std::invalid_argument("the pictogram " + codePoints.toStdString() + " has no size");

    const double units = std::min(size.width(), size.height());
    const int side = qRound(std::clamp<double>(units * PIXELS_PER_UNIT, MIN_SIDE, NATIVE_SIDE));
    // The shorter side of the box becomes "side" pixels. For 20 x 10 units, 30 is raised to 48 and
    // the box is 96 x 48; the copy then starts at x = -24, and whatever lies outside the scaled
    // picture is transparent.
    const QSize box = (size * side / units).toSize();
    const QImage image = glyph(codePoints)
                             .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .copy(QRect(QPoint(side - box.width(), side - box.height()) / 2, box));
    return "data:image/png;base64," + encodeImage(image, "png").toBase64();
}

} // namespace packer
