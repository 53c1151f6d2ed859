/*
 * Declares operators that each handle one field: an integer, a real, a text, a point or a vector.
 * The base class implements both the reading and the writing interface over a single value slot
 * and a single size, and the subclasses supply read() and write() for their kind. Reading and
 * writing through the same operator therefore overwrite each other's state.
 */
#pragma once

#include "core/external/io/IStreamOperator.h"

namespace zoltary {

// Sizes in bytes: a point is two doubles, 2 * 8 = 16, and a vector three, 3 * 8 = 24. They must
// match what read() and write() move, because StreamOperator adds them up when a field is added.
struct TypesSize {
    static constexpr int32_t INT_SIZE = 4;
    static constexpr int32_t DOUBLE_SIZE = 8;
    static constexpr int32_t POINT_SIZE = 16;
    static constexpr int32_t VECTOR_SIZE = 24;
};

/// One field with one value slot.
class ElementOperator : public Object, public ISerializer, public IDeserializer {
public:
    FieldValue value() const override { return value_; }
    // Accepts any kind; a mismatch shows only when the value is written.
    void setValue(const FieldValue& value) override { value_ = value; }
    bool isStaticSize() const override { return true; }

    int32_t serialize(ByteSource& source) override;
    int32_t deserialize(ByteSink& sink) override;
    // Enough for kinds of fixed size; UTFStringOperator overrides it because its size follows from
    // the text.
    int32_t calculateWriteSize() override { return size_; }
    int32_t readSize() const override { return size_; }
    int32_t writeSize() const override { return size_; }

    std::string toString() const;

protected:
    ElementOperator(int32_t size, FieldValue value) : size_(size), value_(std::move(value)) {}

    // Only returns the value; serialize() is what stores it in the slot.
    virtual FieldValue read(ByteSource& source) const = 0;
    virtual void write(ByteSink& sink) const = 0;

    /// Throws when the slot holds another kind.
    template <class Kind>
    const Kind& required() const;

    // The constructor's size at first, then the number of bytes last moved in either direction.
    int32_t size_;
    FieldValue value_;
};

/// Writes 0 for anything but a whole number of 32 bits.
class IntOperator : public ElementOperator {
public:
    explicit IntOperator(int32_t value = 0) : ElementOperator(TypesSize::INT_SIZE, value) {}

private:
    FieldValue read(ByteSource& source) const override { return source.readInt(); }
    void write(ByteSink& sink) const override;
};

/// Writes 0 for anything but a number.
class DoubleOperator : public ElementOperator {
public:
    explicit DoubleOperator(double value = 0) : ElementOperator(TypesSize::DOUBLE_SIZE, value) {}

private:
    FieldValue read(ByteSource& source) const override { return source.readDouble(); }
    void write(ByteSink& sink) const override;
};

// Its size starts at 0 and depends on the text: two bytes of count plus the UTF-8 bytes, so "abc"
// takes 5.
class UTFStringOperator : public ElementOperator {
public:
    explicit UTFStringOperator(FieldValue value = {}) : ElementOperator(0, std::move(value)) {}

    bool isStaticSize() const override { return false; }
    // Measures the current text without touching size_, and throws when the slot holds no text.
    int32_t calculateWriteSize() override;

private:
    FieldValue read(ByteSource& source) const override { return source.readText(); }
    void write(ByteSink& sink) const override;
};

// The slot starts empty by default, and a write before a Point is set throws.
class PointOperator : public ElementOperator {
public:
    explicit PointOperator(FieldValue value = {})
        : ElementOperator(TypesSize::POINT_SIZE, std::move(value)) {}

private:
    FieldValue read(ByteSource& source) const override {
        // The braces fix the order of the two reads, x before y.
        return Point{source.readDouble(), source.readDouble()};
    }
    void write(ByteSink& sink) const override;
};

class Vector3DOperator : public ElementOperator {
public:
    explicit Vector3DOperator(FieldValue value = {})
        : ElementOperator(TypesSize::VECTOR_SIZE, std::move(value)) {}

private:
    FieldValue read(ByteSource& source) const override;
    void write(ByteSink& sink) const override;
};

} // namespace zoltary
