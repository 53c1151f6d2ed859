#pragma once

#include "core/fileSystem/FsFile.h"
#include "platform/events/EventSource.h"

#include <deque>

namespace zoltary {

/// Loads pictures and asset libraries one after another, before the configuration's decoders exist. Sends
/// "progress" after each and "complete" when none is left. A file that fails is an error and ends the
/// loading.
class InitialLoader : public EventSource {
public:
    void addToLoad(std::string url);

    /// The URL and the content of the file that has just been loaded.
    std::string currentFile;
    FileContent crrentContent;

private:
    void loadFirst();
    void take(const Bytes& bytes);

    std::deque<std::string> queue_;
};

} // namespace zoltary
