#include "Build.h"

#include "Artwork.h"
#include "Files.h"
#include "Score.h"
#include "SoundFiles.h"
#include "Table.h"
#include "Texts.h"

#include <QFontDatabase>

namespace packer {
namespace {

constexpr auto LIBRARY_PATH = "res/tenura/library.assets";

void add(Symbols& symbols, const QString& name, const Symbol& symbol, const QString& source) {
    // Drawings, fonts and effects share one set of names; a clash is reported against the table
    // being added.
    if (!symbols.emplace(name, symbol).second)
        throw SourceError(source, "there is already a symbol \"" + name + '"');
}

void addFonts(Symbols& symbols, const QString& table) {
    for (const Parameters& font : readTable(table)) {
        // Checked while packing, so a missing family stops the build here.
        if (!QFontDatabase::hasFamily(font["family"]))
            throw SourceError(table, "the family \"" + font["family"] + "\" is not installed");
        const QList parts{font["name"].toUtf8(), font["family"].toUtf8(), font["weight"].toUtf8()};
        add(symbols, font["symbol"], {Symbol::Font, parts}, table);
    }
}

void addEffects(Symbols& symbols, const QString& folder) {
    for (const auto& [name, samples] : playScores(folder, "effects.table"))
        add(symbols, name, {Symbol::Sound, {encodeWav(samples)}}, folder + "/effects.table");
}

QByteArray buildPack(const QString& resources) {
    Symbols symbols = collectSymbols(findDrawings(resources + "/symbols"), resources);
    addFonts(symbols, resources + "/fonts.table");
    addEffects(symbols, resources + "/sounds");

    Files entries = renderPictures(findDrawings(resources + "/pictures"), "res/", resources);
    // `merge` moves over just the paths not yet taken, so for a path in both, the picture's entry
    // stays.
    entries.merge(collectTexts(resources + "/texts"));
    entries[LIBRARY_PATH] = encodeLibrary(symbols);
    return encodePack(entries);
}

/// What the client shows before it has read the pack: loose pictures, and a library for each folder.
Files buildDefaults(const QString& resources) {
    std::vector<Drawing> pictures;
    std::map<QString, std::vector<Drawing>> libraries;
    // "background/sky" goes to the library "background", a name without a slash to the loose
    // pictures. The conditional yields a reference, so `push_back` fills the chosen list itself,
    // and a library comes into being only with its first drawing.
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
    // The whole pack is a single entry, next to the files the client can read without it.
    files["fs.fs"] = buildPack(resources);
    return files;
}

Files buildMusic(const QString& resources) {
    Files files;
    // The names come from music.table, whereas the effects in the pack come from effects.table in
    // the same folder.
    for (const auto& [name, samples] : playScores(resources + "/sounds", "music.table"))
        files["sound/" + name + ".mp3"] = encodeMp3(samples);
    return files;
}

} // namespace packer
