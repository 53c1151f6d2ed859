#pragma once

#include "core/collections/SimpleMap.h"

namespace zoltary {

/// A text table: "key=value" lines ending in CR LF, where "|" breaks a line and "//" ends the value.
class CFGFile {
public:
    explicit CFGFile(std::string_view source = {});

    bool containsText(std::string_view key) const;
    const std::string* getText(std::string_view key) const { return texts_.getItem(key); }

private:
    void addLine(std::string_view line);

    SimpleMap<std::string> texts_;
};

} // namespace zoltary
