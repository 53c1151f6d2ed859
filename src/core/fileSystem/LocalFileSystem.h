#pragma once

#include "core/fileSystem/Directory.h"
#include "core/fileSystem/IFS.h"
#include "core/ioc/ClassFwd.h"
#include "platform/events/EventSource.h"

#include <optional>

namespace zoltary {

class AbstractFileSystem : public EventSource, public IFS {
public:
    static void describeClass(ClassBuilder<AbstractFileSystem>& type);

    IFile* getFile(std::string_view) const override { return nullptr; }
    Link<Directory> directoriesList() const override { return root_; }
    /// The directory is one that make() made; the file system shares it from here on.
    void setDirectoriesList(Link<Directory> root) override { root_ = share(*root); }

private:
    std::shared_ptr<Directory> root_;
};

/// Finds a path in the index of the resource pack or, while it has none, in its directory tree.
class LocalFileSystem : public AbstractFileSystem {
public:
    IFile* getFile(std::string_view path) const override;

    std::optional<FileIndex> directoriesMap;
};

} // namespace zoltary
