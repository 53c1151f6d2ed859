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

} // namespace

std::shared_ptr<BitmapData> BitmapData::decode(std::span<const uint8_t> file) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(bytes));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size(); size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        throw Error("The picture has more than " + std::to_string(MAX_SIDE) + " pixels a side");

    QImage image = reader.read();
    if (image.isNull())
        throw Error("The picture is damaged");
    const double density = image.text(DENSITY_KEY).toDouble();
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return make<BitmapData>(std::make_unique<Raster>(std::move(image)),
                            density >= 1 && density <= 8 ? density : 1);
}

std::vector<uint8_t> BitmapData::encodePng() const {
    QImage image = raster_->image;
    image.setText(DENSITY_KEY, QString::number(density_));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return {buffer.data().begin(), buffer.data().end()};
}

} // namespace zoltary
