#pragma once

#include "Drawing.h"

#include <QImage>

namespace packer {

/// A drawing that has been expanded, ready to be rendered or stored as it is.
class Picture {
public:
    Picture(const Drawing& drawing, const QString& resources);

    QByteArray svg() const { return svg_.toUtf8(); }

    /// In design units.
    QSizeF size() const { return size_; }

    bool isBitmapSymbol() const { return root_["data-kind"] == "bitmap"; }

    /// Throws when the renderer has any complaint, or when nothing shows and the root lacks `data-blank`.
    QImage render(double pixelsPerUnit) const;

    /// The bytes of a "png" or "jpg" file that is rendered at the drawing's density and says so.
    QByteArray encode(const char* format) const;

private:
    QString place_;
    QString svg_;
    Parameters root_;
    QSizeF size_;
};

QByteArray encodeImage(const QImage& image, const char* format);

} // namespace packer
