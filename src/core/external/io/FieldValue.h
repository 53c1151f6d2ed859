#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zoltary {

struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3D&) const = default;
};

struct FieldValue;

/// The values of a packet in field order, or those of an array field with its records laid flat.
/// The accessors throw on a position that is not there and on a value of another kind.
class PacketValues : public std::vector<FieldValue> {
public:
    using vector::vector;

    int32_t intAt(size_t position) const;
    /// Also reads an integer field.
    double realAt(size_t position) const;
    const std::string& textAt(size_t position) const;
    const PacketValues& listAt(size_t position) const;

    /// The list at that position, which holds only integers.
    std::vector<int32_t> intsAt(size_t position) const;

    /// This flat list cut into records of that many fields. Half a record at the end is left out.
    std::vector<PacketValues> records(size_t fieldCount) const;
};

struct FieldValue
    : std::variant<std::monostate, int32_t, double, std::string, Point, Vector3D, PacketValues> {
    using variant::variant;

    std::string toString() const;
};

} // namespace zoltary
