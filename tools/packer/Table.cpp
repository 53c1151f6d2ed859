#include "Table.h"

#include "Files.h"

namespace packer {

std::vector<Parameters> readTable(const QString& path) {
    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
    QStringList columns;
    std::vector<Parameters> rows;
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;

        QStringList cells = line.split('|');
        for (QString& cell : cells)
            cell = cell.trimmed();
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size())
            throw SourceError(path + ':' + QString::number(number),
                              QString("%1 cells under %2 columns").arg(cells.size()).arg(columns.size()));

        Parameters& row = rows.emplace_back();
        for (qsizetype column = 0; column < columns.size(); ++column)
            row[columns[column]] = cells[column];
    }
    if (rows.empty())
        throw SourceError(path, "the table has no rows");
    return rows;
}

} // namespace packer
