/*
 * Renders pictures at a requested size and shares the results through one cache, keyed by identity
 * and size.
 */
#include "platform/display/render/Scalable.h"

#include <QCache>

namespace zoltary {

QImage Scalable::atSize(QSize size) const {
    constexpr qsizetype BUDGET = 64 << 20;
    using Key = std::pair<qint64, std::pair<int, int>>;
    static auto& kept = *new QCache<Key, QImage>(BUDGET);

    const Key key{identity(), {size.width(), size.height()}};
    if (const QImage* image = kept.object(key))
        return *image;
    const QImage image = render(size);
    // insert takes the copy and deletes it at once if it exceeds the budget, so the local image is
    // returned.
    kept.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace zoltary
