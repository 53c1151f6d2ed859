/*
 * Turns SVG sources into the list of outputs to make from them. A source with a ".variants" table
 * of the same stem beside it gives drawings for the table's rows, and a row with a number range is
 * multiplied first. A source without a table gives one drawing with no parameters, and place()
 * relies on that to tell the two cases apart.
 */
#include "Drawing.h"

#include "Files.h"
#include "Table.h"

#include <QDir>
#include <QRegularExpression>

namespace packer {
namespace {

/// A row whose name holds "{1..12}" stands for twelve rows; any other row stands for itself.
std::vector<Parameters> repeated(const Parameters& row) {
    static const QRegularExpression RANGE(R"(\{(\d+)\.\.(\d+)\})");
    const auto range = RANGE.match(row["name"]);
    if (!range.hasMatch())
        return {row};

    std::vector<Parameters> rows;
    // Both ends count, so "star{1..3}" gives star1, star2 and star3, each with its number in "n"
    // too. A range that runs backwards gives no rows.
    for (int n = range.captured(1).toInt(); n <= range.captured(2).toInt(); ++n) {
        Parameters& copy = rows.emplace_back(row);
        copy["n"] = QString::number(n);
        copy["name"].replace(RANGE, QString::number(n));
    }
    return rows;
}

void addDrawings(std::vector<Drawing>& drawings, const QString& source, const QDir& base) {
    const QString stem = source.chopped(qstrlen(".svg"));
    const QString table = stem + ".variants";
    if (!QFile::exists(table)) {
        drawings.push_back({source, base.relativeFilePath(stem), {}});
        return;
    }
    // Names in the table are relative to the SVG's own folder, while the finished name is relative
    // to the folder that was searched.
    const QDir folder = QFileInfo(source).dir();
    for (const Parameters& row : readTable(table)) {
        if (row["name"].isEmpty())
            throw SourceError(table, "a row has no name");
        for (const Parameters& variant : repeated(row))
            drawings.push_back({source, base.relativeFilePath(folder.filePath(variant["name"])), variant});
    }
}

} // namespace

QString Drawing::place() const {
    return parameters.isEmpty() ? source : source + " (" + parameters["name"] + ')';
}

std::vector<Drawing> findDrawings(const QString& path) {
    const QFileInfo found(path);
    std::vector<Drawing> drawings;
    if (found.suffix() == "svg") {
        addDrawings(drawings, found.absoluteFilePath(), found.absoluteDir());
        return drawings;
    }
    for (const QString& source : findFiles(found.absoluteFilePath(), "*.svg"))
        addDrawings(drawings, source, found.absoluteFilePath());
    return drawings;
}

} // namespace packer
