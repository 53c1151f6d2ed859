#pragma once

#include "core/external/io/ElementOperators.h"
#include "core/ioc/ClassFwd.h"

namespace zoltary {

/// An ordered sequence of fields: one list of what the server sends, one of what the client sends.
class StreamOperator : public Object, public ISerializer, public IDeserializer, public IStream {
public:
    static void describeClass(ClassBuilder<StreamOperator>& type);

    void addSerializer(Link<ISerializer> field) override;
    void addDeserializer(Link<IDeserializer> field) override;
    void clearSerializers();
    void clearDesirializers();

    FieldValue value() const override { return output; }
    void setValue(const FieldValue& value) override;
    bool isStaticSize() const override { return isStatic_; }

    /// Every read starts a new `output`.
    int32_t serialize(ByteSource& source) override;
    int32_t deserialize(ByteSink& sink) override;
    int32_t calculateWriteSize() override;
    int32_t readSize() const override { return isStaticSize() ? fixedReadSize_ : lastReadSize_; }
    int32_t writeSize() const override { return isStaticSize() ? fixedWriteSize_ : lastWriteSize_; }

    PacketValues input;
    PacketValues output;

protected:
    /// Reads and writes what stands before the values, and says how many there are.
    virtual size_t beginRead(ByteSource&) { return serializers_.size(); }
    virtual void beginWrite(ByteSink&) {}
    virtual size_t valuesToWrite() const { return deserializers_.size(); }
    virtual int32_t prefixSize() const { return 0; }

    std::vector<Link<ISerializer>> serializers_;
    std::vector<Link<IDeserializer>> deserializers_;

private:
    IDeserializer& loadedField(size_t position);

    bool isStatic_ = true;
    int32_t fixedReadSize_ = 0;
    int32_t fixedWriteSize_ = 0;
    int32_t lastReadSize_ = 0;
    int32_t lastWriteSize_ = 0;
};

/// A counted run of values. Its fields describe one record; the count is of values, not of records.
class ArrayOperator : public StreamOperator {
public:
    bool isStaticSize() const override { return false; }

private:
    size_t beginRead(ByteSource& source) override;
    void beginWrite(ByteSink& sink) override { sink.writeInt(static_cast<int32_t>(valuesToWrite())); }
    size_t valuesToWrite() const override;
    int32_t prefixSize() const override { return TypesSize::INT_SIZE; }
};

} // namespace zoltary
