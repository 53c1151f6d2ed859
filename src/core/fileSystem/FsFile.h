#pragma once

#include "core/fileSystem/IFile.h"
#include "platform/data/Xml.h"
#include "platform/io/Bytes.h"

#include <variant>

namespace zoltary {

class AssetLibrary;
class BitmapData;
class CFGFile;

/// The content of a file whose kind the client has no use for.
struct EmptyContent {};

/// Nothing until the file is decoded.
using FileContent = std::variant<std::monostate, EmptyContent, std::shared_ptr<BitmapData>, std::string, Xml,
                                 std::shared_ptr<CFGFile>, std::shared_ptr<AssetLibrary>>;

class FsFile : public IFile {
public:
    /// The extension is what follows the first "." of the name, or the whole name.
    explicit FsFile(const std::string& fileName = {}, FileContent content = {})
        : extension(fileName.substr(fileName.find('.') + 1)), content(std::move(content)) {
        name = fileName;
    }

    bool isDerictory() const override { return false; }

    std::shared_ptr<IFile> clone() const override {
        const auto copy = make<FsFile>(name, content);
        copyNamesTo(*copy);
        copy->extension = extension;
        copy->nativeContent = nativeContent;
        return copy;
    }

    std::string toString() const override {
        return "[FsFileInfo extension=" + extension + " name=" + name + " path=" + path + "]";
    }

    std::string extension;
    Bytes nativeContent;
    FileContent content;
};

} // namespace zoltary
