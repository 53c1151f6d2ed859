#pragma once

#include "core/fileSystem/FsFile.h"

namespace zoltary {

class IFS {
public:
    virtual ~IFS() = default;

    /// Null for a path that is not there.
    virtual IFile* getFile(std::string_view path) const = 0;
    virtual Link<Directory> directoriesList() const = 0;
    virtual void setDirectoriesList(Link<Directory> root) = 0;

    // The decoded content of a file that has to be there. Each throws an error that names the path.
    const FileContent& content(std::string_view path) const;
    std::shared_ptr<BitmapData> picture(std::string_view path) const;
    const std::string& text(std::string_view path) const;
    std::shared_ptr<CFGFile> textTable(std::string_view path) const;
    std::shared_ptr<AssetLibrary> library(std::string_view path) const;
};

} // namespace zoltary
