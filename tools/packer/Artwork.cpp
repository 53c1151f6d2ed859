/*
 * Turns drawings into picture files or into symbols made of one or more frames. Both paths first
 * go through the drawings in order to settle names and refuse clashes, then render in parallel
 * into places prepared beforehand. Symbols need a last pass in order, which joins the frames and
 * checks their numbering. Faults in the sources are reported as a SourceError that carries the
 * place of the drawing.
 */
#include "Artwork.h"

#include "Files.h"
#include "Parallel.h"
#include "Picture.h"

namespace packer {
namespace {

/// Which drawing made each output.
using Makers = std::map<QString, const Drawing*>;

// `emplace` leaves an existing entry alone, so the error can name the earlier maker. The map keeps
// pointers into the caller's vector, which must not change meanwhile.
void claim(Makers& makers, const QString& output, const Drawing& drawing) {
    if (const auto [maker, isNew] = makers.emplace(output, &drawing); !isNew)
        throw SourceError(drawing.place(), '"' + output + "\" is also made by " + maker->second->place());
}

// "sky.jpg" keeps its name and "coin" becomes "coin.png", but "v1.2" would become "v1.2.png" and
// is refused. Dots in folder names do not count.
QString fileName(const Drawing& drawing) {
    const QString name = drawing.name.endsWith(".jpg") ? drawing.name : drawing.name + ".png";
    // The client takes everything after the first dot for the extension.
    if (name.section('/', -1).count('.') > 1)
        throw SourceError(drawing.place(), "a picture's name cannot hold a dot");
    return name;
}

Symbol oneFrame(const Picture& picture) {
    if (picture.isBitmapSymbol())
        return {Symbol::Bitmap, {picture.encode("png")}};
    picture.render(1); // Only to find its faults now rather than on a player's screen.
    return {Symbol::Vector, {picture.svg()}};
}

} // namespace

Files renderPictures(const std::vector<Drawing>& drawings, const QString& prefix, const QString& resources) {
    Makers makers;
    Files files;
    for (const Drawing& drawing : drawings) {
        claim(makers, fileName(drawing), drawing);
        // Creates the empty entry now, so that the parallel part below finds its key with `at` and
        // never alters the map's structure. The claim before it ensures that no two workers share
        // an entry.
        files[prefix + fileName(drawing)];
    }
    inParallel(drawings.size(), [&](std::size_t index) {
        const QString path = prefix + fileName(drawings[index]);
        files.at(path) = Picture(drawings[index], resources).encode(path.endsWith(".jpg") ? "jpg" : "png");
    });
    return files;
}

Symbols collectSymbols(const std::vector<Drawing>& drawings, const QString& resources) {
    Makers makers;
    std::map<QString, std::map<int, std::size_t>> frames; // By name and frame number: the drawing's index.
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const QString file = drawings[index].name.section('/', -1);
        // "ui/coin@2" gives the name "coin" and frame 2. The folder is dropped, so equal names in
        // two folders clash. A number that cannot be read becomes 0 and fails the numbering check
        // below.
        const QString name = file.section('@', 0, 0);
        const int frame = file.contains('@') ? file.section('@', 1).toInt() : 1;
        // Frame 1 is claimed under the bare name, so "coin" and "coin@1" cannot both exist.
        claim(makers, frame == 1 ? name : file, drawings[index]);
        frames[name][frame] = index;
    }

    std::vector<Symbol> rendered(drawings.size());
    inParallel(drawings.size(),
               [&](std::size_t index) { rendered[index] = oneFrame(Picture(drawings[index], resources)); });

    Symbols symbols;
    for (const auto& [name, numbered] : frames) {
        Symbol& symbol = symbols[name];
        for (const auto& [frame, index] : numbered) {
            // The map yields the frames in ascending order, one part apiece. With frames 1 and 3,
            // the second arrives when 2 is expected and is refused.
            if (frame != symbol.parts.size() + 1)
                throw SourceError(drawings[index].place(), "frames are numbered from 1, without a gap");
            if (rendered[index].kind == Symbol::Bitmap && numbered.size() > 1)
                throw SourceError(drawings[index].place(), "a bitmap symbol has only one frame");
            symbol.kind = rendered[index].kind;
            symbol.parts += rendered[index].parts;
        }
    }
    return symbols;
}

} // namespace packer
