#pragma once

#include <QImage>

namespace zoltary {

/// A picture that can be had at any size in pixels.
class Scalable {
public:
    virtual ~Scalable() = default;

    /// The sizes last used are kept, for all pictures together, within a fixed amount of memory.
    QImage atSize(QSize size) const;

protected:
    /// Differs between any two pictures, and between two states of one.
    virtual qint64 identity() const = 0;
    virtual QImage render(QSize size) const = 0;
};

} // namespace zoltary
