#pragma once

#include "platform/data/Xml.h"
#include "platform/events/EventSource.h"

#include <deque>

namespace zoltary {

/// Loads a configuration file and, breadth first, all that it imports, into one document.
class IoCConfigLoader : public EventSource {
public:
    static constexpr std::string_view IMPORT = "import";

    /// Sends "complete" when `config` is whole. A file that fails is an uncaught error, and nothing follows.
    void load(const std::string& path);

    Xml config;

private:
    /// A file to load, after the chain of files that led to it.
    using ImportChain = std::vector<std::string>;

    void loadNext();
    void merge(const ImportChain& chain, const std::string& text);

    std::deque<ImportChain> queue_;
};

} // namespace zoltary
