#pragma once

// For the platform's own sources only.

#include "platform/io/Bytes.h"

#include <QByteArray>
#include <QString>

namespace zoltary {

inline Bytes toBytes(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

inline QByteArray toQByteArray(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace zoltary
