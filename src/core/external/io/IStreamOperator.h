#pragma once

#include "core/external/io/ByteStream.h"
#include "core/external/io/FieldValue.h"
#include "platform/events/Link.h"

namespace zoltary {

// Mind the names: a serializer READS a value from received bytes, a deserializer WRITES one to be sent.
// Operators are shared by all packets, so a value is set right before a write and taken right after a read.

class IStreamOperator {
public:
    virtual ~IStreamOperator() = default;

    virtual FieldValue value() const = 0;
    virtual void setValue(const FieldValue& value) = 0;
    virtual bool isStaticSize() const = 0;
};

class ISerializer : public virtual IStreamOperator {
public:
    /// Gives the number of bytes read.
    virtual int32_t serialize(ByteSource& source) = 0;
    /// The fixed size, else the size of the last read.
    virtual int32_t readSize() const = 0;
    int32_t calculateReadSize() const { return readSize(); }
};

class IDeserializer : public virtual IStreamOperator {
public:
    /// Gives the number of bytes written.
    virtual int32_t deserialize(ByteSink& sink) = 0;
    /// What a write of the current value would take.
    virtual int32_t calculateWriteSize() = 0;
    /// The fixed size, else the size last computed.
    virtual int32_t writeSize() const = 0;
};

class IStream {
public:
    virtual ~IStream() = default;

    virtual void addSerializer(Link<ISerializer> field) = 0;
    virtual void addDeserializer(Link<IDeserializer> field) = 0;
};

} // namespace zoltary
