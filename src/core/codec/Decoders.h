#pragma once

#include "core/fileSystem/FsFile.h"
#include "core/utils/Lifecycle.h"
#include "platform/events/EventSource.h"

namespace zoltary {

/// Decodes one file and sends "complete" once `content` is ready. Bytes that cannot be decoded are an error
/// that names the file, and "complete" never comes.
class IDecoder : public EventSource, public IDestructable {
public:
    /// Completes within the call.
    virtual void decode(const std::shared_ptr<FsFile>& file);
    void destroy() override { content_ = {}; }
    const FileContent& content() const { return content_; }

protected:
    virtual FileContent convert(const Bytes& bytes) const = 0;

private:
    FileContent content_;
};

/// For what takes long enough to hold up a frame: completes later, unless it is destroyed first.
class DeferredDecoder : public IDecoder {
public:
    void decode(const std::shared_ptr<FsFile>& file) override;
    void destroy() override;

private:
    std::shared_ptr<FsFile> pending_;
};

class IBitmapOutput {
public:
    virtual ~IBitmapOutput() = default;

    virtual std::shared_ptr<BitmapData> output() const = 0;
};

class BitmapDecoder : public DeferredDecoder, public IBitmapOutput {
public:
    void decode(const std::shared_ptr<FsFile>& file) override;
    std::shared_ptr<BitmapData> output() const override;
    void clean() { destroy(); }

private:
    FileContent convert(const Bytes& bytes) const override;

    /// The file's name, for a damaged body that shows only when the picture is first drawn.
    std::string source_;
};

/// An asset library: its symbols join the SymbolRegistry.
class SWFDecoder : public DeferredDecoder {
    FileContent convert(const Bytes& bytes) const override;
};

class TXTDecoder : public IDecoder {
    FileContent convert(const Bytes& bytes) const override;
};

class XMLDecoder : public IDecoder {
    FileContent convert(const Bytes& bytes) const override;
};

class CFGDecoder : public IDecoder {
    FileContent convert(const Bytes& bytes) const override;
};

class FakeDecoder : public IDecoder {
    FileContent convert(const Bytes&) const override { return EmptyContent(); }
};

} // namespace zoltary
