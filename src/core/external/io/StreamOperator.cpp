/*
 * Reads and writes a sequence of fields by running a list of field operators over a list of
 * values. serialize() gathers what each operator read into output, and deserialize() loads each
 * value of input into its operator just before writing it. The hooks beginRead(), beginWrite(),
 * valuesToWrite() and prefixSize() let ArrayOperator put a count in front and go round its fields
 * until the count is used up.
 */
#include "core/external/io/StreamOperator.h"

#include "core/ioc/ClassBuilder.h"
#include "platform/events/Errors.h"

namespace zoltary {

void StreamOperator::describeClass(ClassBuilder<StreamOperator>& type) {
    type.operation("addSerializer", &StreamOperator::addSerializer)
        .operation("addDeserializer", &StreamOperator::addDeserializer);
}

// A nested sequence may get its own fields after it was added here, so only an element's size counts as
// fixed.
void StreamOperator::addSerializer(Link<ISerializer> field) {
    // One flag covers both lists: a single variable field on either side makes the sequence
    // variable for reads and writes alike, and clearing a list does not set it back.
    isStatic_ = field->isStaticSize() && !dynamic_cast<IStream*>(field.get()) && isStatic_;
    fixedReadSize_ += field->readSize();
    serializers_.push_back(field);
}

void StreamOperator::addDeserializer(Link<IDeserializer> field) {
    isStatic_ = field->isStaticSize() && !dynamic_cast<IStream*>(field.get()) && isStatic_;
    fixedWriteSize_ += field->writeSize();
    deserializers_.push_back(field);
}

void StreamOperator::clearSerializers() {
    serializers_.clear();
    fixedReadSize_ = 0;
}

void StreamOperator::clearDesirializers() {
    deserializers_.clear();
    fixedWriteSize_ = 0;
}

void StreamOperator::setValue(const FieldValue& value) {
    const auto* list = std::get_if<PacketValues>(&value);
    // Anything but a list empties the input; an array then writes a count of 0.
    input = list ? *list : PacketValues();
}

int32_t StreamOperator::serialize(ByteSource& source) {
    const size_t start = source.position();
    const size_t count = beginRead(source);
    output.clear();
    for (size_t position = 0; position < count; ++position) {
        // With 2 fields and 5 values the fields are used as 0, 1, 0, 1, 0. The modulo never sees
        // an empty list, since beginRead() then gives 0 or throws.
        ISerializer& field = *serializers_[position % serializers_.size()];
        field.serialize(source);
        output.push_back(field.value());
    }
    return lastReadSize_ = static_cast<int32_t>(source.position() - start);
}

int32_t StreamOperator::deserialize(ByteSink& sink) {
    // An array with values but no fields throws here, before a byte is written.
    beginWrite(sink);
    int32_t size = prefixSize();
    for (size_t position = 0; position < valuesToWrite(); ++position)
        size += loadedField(position).deserialize(sink);
    return size;
}

int32_t StreamOperator::calculateWriteSize() {
    if (isStaticSize())
        return fixedWriteSize_;
    lastWriteSize_ = prefixSize();
    for (size_t position = 0; position < valuesToWrite(); ++position)
        lastWriteSize_ += loadedField(position).calculateWriteSize();
    return lastWriteSize_;
}

IDeserializer& StreamOperator::loadedField(size_t position) {
    IDeserializer& field = *deserializers_[position % deserializers_.size()];
    // Fields beyond the end of the input get an empty value, which number operators write as 0 and
    // text operators refuse.
    field.setValue(position < input.size() ? input[position] : FieldValue());
    return field;
}

size_t ArrayOperator::beginRead(ByteSource& source) {
    constexpr size_t EMPTY_TEXT_SIZE = 2;
    // A negative count is read as 0.
    const size_t count = std::max(0, source.readInt());
    if (count > 0 && serializers_.empty())
        throw Error("The array declares no field to read");

    // The count comes from the received bytes, so the space it needs at the least is worked out
    // before the output grows.
    size_t leastSize = 0;
    for (size_t i = 0; i < serializers_.size(); ++i) {
        // How often field i is used, rounded up for the earlier fields: 5 values over 2 fields
        // give (5 + 1) / 2 = 3 uses of field 0 and 5 / 2 = 2 of field 1.
        const size_t uses = (count + serializers_.size() - 1 - i) / serializers_.size();
        const ISerializer& field = *serializers_[i];
        // A text takes at least its two bytes of count, so 1000 texts need 2000 bytes to be left.
        leastSize += uses * (field.isStaticSize() ? std::max(1, field.readSize()) : EMPTY_TEXT_SIZE);
    }
    if (leastSize > source.remaining())
        throw Error("The frame cannot hold an array of " + std::to_string(count) + " values");
    return count;
}

size_t ArrayOperator::valuesToWrite() const {
    if (!input.empty() && deserializers_.empty())
        throw Error("The array declares no field to write");
    return input.size();
}

} // namespace zoltary
