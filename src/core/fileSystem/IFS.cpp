/*
 * Hands out decoded file content by path and kind. The typed getters go through contentAs(), which
 * leaves the search to content() and then tests the kind, so a missing file and a file of the
 * wrong kind give different errors.
 */
#include "core/fileSystem/IFS.h"

#include "platform/events/Errors.h"

namespace zoltary {
namespace {

template <class Kind>
const Kind& contentAs(const IFS& fileSystem, std::string_view path, const char* kindName) {
    const Kind* content = std::get_if<Kind>(&fileSystem.content(path));
    if (!content)
        throw Error("The resource " + std::string(path) + " is not a " + kindName);
    return *content;
}

} // namespace

const FileContent& IFS::content(std::string_view path) const {
    // The cast gives null for an unknown path and for a directory, so both count as missing, like
    // a file not yet decoded. EmptyContent passes here but fails in the typed getters.
    const auto* file = dynamic_cast<const FsFile*>(getFile(path));
    if (!file || std::holds_alternative<std::monostate>(file->content))
        throw Error("Missing resource " + std::string(path));
    return file->content;
}

std::shared_ptr<BitmapData> IFS::picture(std::string_view path) const {
    return contentAs<std::shared_ptr<BitmapData>>(*this, path, "picture");
}

const std::string& IFS::text(std::string_view path) const {
    return contentAs<std::string>(*this, path, "text");
}

std::shared_ptr<CFGFile> IFS::textTable(std::string_view path) const {
    return contentAs<std::shared_ptr<CFGFile>>(*this, path, "text table");
}

std::shared_ptr<AssetLibrary> IFS::library(std::string_view path) const {
    return contentAs<std::shared_ptr<AssetLibrary>>(*this, path, "library");
}

} // namespace zoltary
