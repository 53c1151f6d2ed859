#include "platform/display/BitmapData.h"

#include "platform/display/render/Raster.h"
#include "platform/events/Errors.h"

#include <QBuffer>
#include <QImageReader>

namespace zoltary {
namespace {

constexpr auto DENSITY_KEY = "density";

/// Naming the format keeps a file from outside away from every other decoder that is installed.
const char* formatOf(const QByteArray& file) {
    if (file.startsWith("\x89PNG"))
        return "png";
    if (file.startsWith("\xFF\xD8"))
        return "jpeg";
    throw Error("The picture is neither PNG nor JPEG");
}

/// Throws Error, as decode() does.
QImage read(const QByteArray& file) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(bytes));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size();
        size.width() > BitmapData::MAX_SIDE || size.height() > BitmapData::MAX_SIDE)
        throw Error("The picture has more than " + std::to_string(BitmapData::MAX_SIDE) + " pixels a side");

    QImage image = reader.read();
    if (image.isNull())
        throw Error("The picture is damaged");
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

std::shared_ptr<BitmapData> BitmapData::decode(std::span<const uint8_t> file) {
    // Large pictures give their pixels back and are decoded again when they are first drawn: many belong to
    // windows that a player may never open.
    constexpr qsizetype KEPT_DECODED = 1 << 20;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    QImage image = read(bytes);
    const double density = image.text(DENSITY_KEY).toDouble();
    auto raster = image.sizeInBytes() < KEPT_DECODED
                      ? std::make_unique<Raster>(std::move(image))
                      : std::make_unique<Raster>(QByteArray(bytes.data(), bytes.size()), image.size());
    return make<BitmapData>(std::move(raster), density >= 1 && density <= 8 ? density : 1);
}

QImage& Raster::decoded() const {
    if (!file_.isEmpty()) {
        // The file was read once already, so it reads again.
        image_ = read(file_);
        file_.clear();
    }
    return image_;
}

std::vector<uint8_t> BitmapData::encodePng() const {
    QImage image = std::as_const(*raster_).image();
    image.setText(DENSITY_KEY, QString::number(density_));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return {buffer.data().begin(), buffer.data().end()};
}

} // namespace zoltary
