/*
 * Renders all the drawings found and arranges them on one labelled sheet. The cells are filled in
 * parallel, then layOut() gives each its box and yields the sheet's size, and only then can the
 * sheet be created and painted. Measuring and painting use the same font, so the labels fit the
 * widths that were reserved.
 */
#include "Preview.h"

#include "Files.h"
#include "Parallel.h"
#include "Picture.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>

namespace packer {
namespace {

// Where rows wrap, not the final width: the sheet shrinks to its cells, or grows for one that is
// wider.
constexpr int SHEET_WIDTH = 1600;
constexpr int GAP = 14;
constexpr int LABEL_HEIGHT = 30;

struct Cell {
    QImage image;
    QString label;
    QRect box;
};

/// Includes are relative to the "res" folder above the drawing, or else to the one in the current folder.
QString resourcesOf(const Drawing& drawing) {
    // "/a/res/b/x.svg" gives "/a/res". If nothing is found, the position is -1, so nothing is kept
    // and plain "res" is left.
    const qsizetype at = drawing.source.lastIndexOf("/res/");
    return drawing.source.left(at + 1) + "res";
}

std::vector<Cell> renderCells(const QStringList& paths, double scale) {
    std::vector<Drawing> drawings;
    for (const QString& path : paths) {
        const std::vector<Drawing> found = findDrawings(path);
        if (found.empty())
            throw SourceError(path, "no drawings here");
        drawings.insert(drawings.end(), found.begin(), found.end());
    }

    // Sized beforehand, so that each job fills its own cell and the order of the drawings is kept.
    std::vector<Cell> cells(drawings.size());
    inParallel(drawings.size(), [&](std::size_t index) {
        const Picture picture(drawings[index], resourcesOf(drawings[index]));
        cells[index].image = picture.render(scale);
        cells[index].label = QString("%1\n%2x%3")
                                 .arg(drawings[index].name.section('/', -1))
                                 .arg(picture.size().width())
                                 .arg(picture.size().height());
    });
    return cells;
}

/// Places the cells in rows and gives the size of the sheet.
QSize layOut(std::vector<Cell>& cells, const QFontMetrics& metrics) {
    QRect used;
    QPoint next(GAP, GAP);
    for (Cell& cell : cells) {
        const int width = std::max(cell.image.width(), metrics.size(0, cell.label).width());
        // The first cell of a row never wraps, however wide. Cells 700 wide start at 14 and 728; a
        // third would end at 2156 with its gap, so it opens a new row below everything placed so
        // far.
        if (next.x() > GAP && next.x() + width + GAP > SHEET_WIDTH)
            next = {GAP, used.bottom() + GAP};
        cell.box = {next, QSize(width, cell.image.height() + LABEL_HEIGHT)};
        used |= cell.box;
        next.rx() += width + GAP;
    }
    // The used area starts one gap from the top left, so two gaps leave an equal margin on every
    // side.
    return used.size() + QSize(GAP, GAP) * 2;
}

} // namespace

QImage contactSheet(const QStringList& paths, const QColor& ground, double scale) {
    QFont font("Lato");
    font.setPixelSize(11);
    std::vector<Cell> cells = renderCells(paths, scale);

    QImage sheet(layOut(cells, QFontMetrics(font)), QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(ground.lightness() < 128 ? Qt::white : Qt::black);
    for (const Cell& cell : cells) {
        painter.drawImage(cell.box.topLeft(), cell.image);
        painter.drawText(cell.box, Qt::AlignBottom | Qt::TextDontClip, cell.label);
    }
    return sheet;
}

} // namespace packer
