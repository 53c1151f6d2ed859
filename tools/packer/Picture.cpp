/*
 * Expands a drawing to SVG text, checks it and turns it into pixels or file bytes. The constructor
 * refuses elements that cannot be drawn and takes the size from the viewBox, so render() can count
 * on a real size. encode() renders at the density given on the root and hands the image to
 * encodeImage().
 */
#include "Picture.h"

#include "Files.h"
#include "Template.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <span>

namespace packer {
namespace {

constexpr int JPEG_QUALITY = 90;

/// The SVG renderer reports a broken link or path only in the log, and draws the rest. While one of these
/// lives, what its thread logs is collected here.
class Complaints {
public:
    Complaints() {
        // The handler is installed once and stays for good. It passes on whatever is not a
        // warning, and everything from threads that collect nothing at the time.
        static const QtMessageHandler usual = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (current_ && type == QtWarningMsg)
                    current_->lines << text;
                else
                    usual(type, context, text);
            });
        current_ = this;
    }
    // This does not bring back an earlier collector, so two must not overlap on one thread.
    ~Complaints() { current_ = nullptr; }

    QStringList lines;

private:
    static inline thread_local Complaints* current_ = nullptr;
};

// Clear pixels are all zero bytes in the premultiplied format, so one byte that is not zero proves
// that something was drawn.
bool isBlank(const QImage& image) {
    return std::ranges::none_of(std::span(image.constBits(), image.sizeInBytes()), std::identity());
}

} // namespace

// The root's attributes are read from the expanded text, so svg_ must stay declared before root_.
Picture::Picture(const Drawing& drawing, const QString& resources)
    : place_(drawing.place()), svg_(expand(drawing, resources)), root_(attributesOf(rootTag(svg_))) {
    static const QRegularExpression UNSUPPORTED(R"(<(filter|mask|clipPath|pattern|symbol|include)\b)");
    if (const auto element = UNSUPPORTED.match(svg_); element.hasMatch())
        throw SourceError(place_, element.captured() + "> cannot be drawn");

    // Commas and spaces both separate: "0,0,24 16" gives 24 x 16. With any other count than four
    // the size stays empty and is refused below.
    const QStringList box = root_["viewBox"].replace(',', ' ').simplified().split(' ');
    if (box.size() == 4)
        size_ = {box[2].toDouble(), box[3].toDouble()};
    if (size_.isEmpty())
        throw SourceError(place_, "the root needs a viewBox with a width and a height");
}

QImage Picture::render(double pixelsPerUnit) const {
    QImage image((size_ * pixelsPerUnit).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // Must come before the renderer, which already parses, and may complain, in its constructor.
    Complaints complaints;
    QSvgRenderer renderer(svg());
    QPainter painter(&image);
    renderer.render(&painter, image.rect());
    painter.end();

    if (!renderer.isValid() || !complaints.lines.isEmpty())
        throw SourceError(place_, "broken drawing: " + complaints.lines.join("; "));
    if (isBlank(image) && !root_.contains("data-blank"))
        throw SourceError(place_,
                          "the drawing is empty (if that is meant, give its root data-blank=\"true\")");
    return image;
}

QByteArray Picture::encode(const char* format) const {
    // A value such as "1.5" is read as 0 and so fails the check below.
    const int density = root_.value("data-density", "2").toInt();
    if (density < 1)
        throw SourceError(place_, "data-density must be a whole number above 0");
    QImage image = render(density);
    image.setText("density", QString::number(density));
    return encodeImage(image, format);
}

QByteArray encodeImage(const QImage& image, const char* format) {
    QBuffer buffer;
    // The value -1 leaves the quality to the format's own default.
    if (!image.save(&buffer, format, qstrcmp(format, "jpg") == 0 ? JPEG_QUALITY : -1))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return buffer.data();
}

} // namespace packer
