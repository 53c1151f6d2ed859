#include "platform/display/BitmapData.h"

#include "platform/display/render/Pixels.h"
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

/// Of a file's header: throws Error, as decode() does, for a file that is foreign or too large.
QImageReader& open(QImageReader& reader, QBuffer& buffer) {
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat(formatOf(buffer.data()));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size();
        size.width() > BitmapData::MAX_SIDE || size.height() > BitmapData::MAX_SIDE)
        throw Error("The picture has more than " + std::to_string(BitmapData::MAX_SIDE) + " pixels a side");
    return reader;
}

QImage read(QImageReader& reader) {
    QImage image = reader.read();
    if (image.isNull())
        throw Error("The picture is damaged");
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

/// The size of the pixels that the header promises, once turned as the file asks.
QSize promisedSize(const QImageReader& reader) {
    const QSize size = reader.size();
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                                     : size;
}

} // namespace

std::shared_ptr<BitmapData> BitmapData::decode(std::span<const uint8_t> file, std::string_view source) {
    // A large picture holds just its file until it is first drawn: many belong to windows that a player may
    // never open, and decoding them all would hold up the start.
    constexpr qint64 DECODED_AT_ONCE = 1 << 20;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    QBuffer buffer(&bytes);
    QImageReader reader;
    open(reader, buffer);
    const double density = reader.text(DENSITY_KEY).toDouble();
    const QSize size = promisedSize(reader);
    auto raster =
        size.isValid() && qint64{4} * size.width() * size.height() >= DECODED_AT_ONCE
            ? std::make_unique<Raster>(QByteArray(bytes.data(), bytes.size()), size, std::string(source))
            : std::make_unique<Raster>(read(reader));
    return make<BitmapData>(std::move(raster), density >= 1 && density <= 8 ? density : 1);
}

QImage& Raster::decoded() const {
    if (file_.isEmpty())
        return image_;
    try {
        QBuffer buffer(&file_);
        QImageReader reader;
        image_ = read(open(reader, buffer));
    } catch (const Error& error) {
        logError((source_.empty() ? std::string() : source_ + ": ") +
                 "A picture cannot be shown: " + error.what());
    }
    if (image_.size() != size_)
        image_ = transparentImage(size_);
    file_.clear();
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
