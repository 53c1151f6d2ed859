#pragma once

#include "core/codec/Decoders.h"

namespace zoltary {

/// Decodes a file by its extension into its `content`, then sends "complete", which does not name the file.
class FileDecoderFactory : public EventSource {
public:
    void decode(const std::shared_ptr<FsFile>& file);

    /// The file given or completed last.
    std::shared_ptr<FsFile> currentFile;

private:
    void onDecoded(const Event& event, std::shared_ptr<FsFile> file);

    std::vector<std::shared_ptr<IDecoder>> running_;
};

} // namespace zoltary
