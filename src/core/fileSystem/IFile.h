#pragma once

#include "core/collections/SimpleMap.h"
#include "platform/events/Link.h"

namespace zoltary {

class Directory;

/// An entry of the virtual file system.
class IFile : public Object {
public:
    virtual bool isDerictory() const = 0;
    virtual std::shared_ptr<IFile> clone() const = 0;
    virtual std::string toString() const = 0;

    std::string name;
    std::string path;
    /// Where the entry was in the tree that the pack was made from.
    std::string nativePath;
    Link<Directory> parent;

protected:
    void copyNamesTo(IFile& copy) const {
        copy.name = name;
        copy.path = path;
        copy.nativePath = nativePath;
        copy.parent = parent;
    }
};

/// Entries by the path that they are asked for by.
using FileIndex = SimpleMap<std::shared_ptr<IFile>>;

} // namespace zoltary
