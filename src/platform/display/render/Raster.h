#pragma once

#include "platform/display/render/Scalable.h"

#include <QByteArray>

#include <string>

namespace zoltary {

/// The pixels of a BitmapData, in premultiplied ARGB32. A large picture from a file may hold just the file
/// until its pixels are first asked for, so that pictures that are never shown take no room.
class Raster : public Scalable {
public:
    explicit Raster(QImage image) : image_(std::move(image)) {}
    /// For a picture file whose header promises pixels of that size. A file that does not keep the promise
    /// gives a transparent picture of that size and a line on standard error.
    Raster(QByteArray file, QSize size, std::string source)
        : file_(std::move(file)), size_(size), source_(std::move(source)) {}

    QSize size() const { return file_.isEmpty() ? image_.size() : size_; }
    const QImage& image() const { return decoded(); }
    /// For drawing on it.
    QImage& image() { return decoded(); }

protected:
    qint64 identity() const override { return decoded().cacheKey(); }
    QImage render(QSize size) const override {
        return decoded().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    QImage& decoded() const;

    mutable QImage image_;
    mutable QByteArray file_;
    QSize size_;
    std::string source_;
};

} // namespace zoltary
