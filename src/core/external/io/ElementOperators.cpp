/*
 * Moves single values between a byte stream and an operator's value slot. serialize() and
 * deserialize() wrap the read() and write() of the concrete kind and take the size from how far
 * the stream moved. The number operators fall back to 0 for a value they cannot use, while text,
 * points and vectors go through required() and throw.
 */
#include "core/external/io/ElementOperators.h"

#include "core/utils/DebugText.h"

#include <cmath>

namespace zoltary {
namespace {

double numberIn(const FieldValue& value) {
    if (const auto* integer = std::get_if<int32_t>(&value))
        return *integer;
    const auto* real = std::get_if<double>(&value);
    // An empty slot, another kind and NaN all become 0. Infinity passes here, but IntOperator
    // turns it into 0 with its range test.
    return real && !std::isnan(*real) ? *real : 0;
}

} // namespace

template <class Kind>
const Kind& ElementOperator::required() const {
    // A slot that was never set holds std::monostate, so it throws here too.
    if (!std::holds_alternative<Kind>(value_))
        throw Error(getClassName(*this) + " has no value of its kind to write");
    return std::get<Kind>(value_);
}

int32_t ElementOperator::serialize(ByteSource& source) {
    const size_t start = source.position();
    // If read() throws, the slot and the size keep their earlier contents, though the source may
    // already have advanced.
    value_ = read(source);
    return size_ = static_cast<int32_t>(source.position() - start);
}

int32_t ElementOperator::deserialize(ByteSink& sink) {
    const size_t start = sink.bytes.size();
    write(sink);
    return size_ = static_cast<int32_t>(sink.bytes.size() - start);
}

std::string ElementOperator::toString() const {
    return formateToString(
        getClassName(*this),
        {{"value", value_.toString()}, {"writeSize", toText(size_)}, {"readSize", toText(size_)}});
}

void IntOperator::write(ByteSink& sink) const {
    const double number = numberIn(value_);
    // Tested on the double, because converting one that is out of range is undefined. 7.0 is
    // written as 7, while 7.5 and 3e9 are written as 0.
    const bool fits = number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX;
    sink.writeInt(fits ? static_cast<int32_t>(number) : 0);
}

void DoubleOperator::write(ByteSink& sink) const {
    sink.writeDouble(numberIn(value_));
}

int32_t UTFStringOperator::calculateWriteSize() {
    return utfSizeOf(required<std::string>());
}

void UTFStringOperator::write(ByteSink& sink) const {
    sink.writeText(required<std::string>());
}

void PointOperator::write(ByteSink& sink) const {
    const auto& [x, y] = required<Point>();
    for (const double coordinate : {x, y})
        sink.writeDouble(coordinate);
}

FieldValue Vector3DOperator::read(ByteSource& source) const {
    // Braces guarantee evaluation from left to right, so the bytes are taken as x, y, z; ordinary
    // call arguments would not promise that order.
    return Vector3D{source.readDouble(), source.readDouble(), source.readDouble()};
}

void Vector3DOperator::write(ByteSink& sink) const {
    const auto& [x, y, z] = required<Vector3D>();
    for (const double coordinate : {x, y, z})
        sink.writeDouble(coordinate);
}

} // namespace zoltary
