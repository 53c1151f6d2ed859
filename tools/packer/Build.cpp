#include "Build.h"

#include "Artwork.h"

namespace packer {
namespace {

constexpr auto LIBRARY_PATH = "res/tenura/library.assets";

QByteArray buildPack(const QString& resources) {
    Symbols symbols = collectSymbols(findDrawings(resources + "/symbols"), resources);

    Files entries = renderPictures(findDrawings(resources + "/pictures"), "res/", resources);
    entries[LIBRARY_PATH] = encodeLibrary(symbols);
    return encodePack(entries);
}

/// What the client shows before it has read the pack: loose pictures, and a library for each folder.
Files buildDefaults(const QString& resources) {
    std::vector<Drawing> pictures;
    std::map<QString, std::vector<Drawing>> libraries;
    for (const Drawing& drawing : findDrawings(resources + "/default"))
        (drawing.name.contains('/') ? libraries[drawing.name.section('/', 0, 0)] : pictures)
            .push_back(drawing);

    Files files = renderPictures(pictures, "default/", resources);
    for (const auto& [name, drawings] : libraries)
        files["default/" + name + ".assets"] = encodeLibrary(collectSymbols(drawings, resources));
    return files;
}

} // namespace

Files buildResources(const QString& resources) {
    Files files = buildDefaults(resources);
    files.merge(renderPictures(findDrawings(resources + "/standin"), "standin/", resources));
    files["fs.fs"] = buildPack(resources);
    return files;
}

} // namespace packer
