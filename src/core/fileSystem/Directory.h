/*
 * Joins a file system entry with a collection of shared child entries, which lets directories nest
 * into a tree.
 */
#pragma once

#include "core/collections/Iterable.h"
#include "core/fileSystem/IFile.h"

namespace zoltary {

class Directory : public IFile, public Iterable<std::shared_ptr<IFile>> {
public:
    bool isDerictory() const override { return true; }

    /// Without the children.
    std::shared_ptr<IFile> clone() const override {
        const auto copy = make<Directory>();
        // This includes the parent link, but the parent does not gain the copy as a child.
        copyNamesTo(*copy);
        return copy;
    }

    std::string toString() const override {
        return "[Directory name=" + name + " length=" + std::to_string(length()) + "]";
    }
};

} // namespace zoltary
