#include "Texts.h"

#include "Files.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <set>

namespace packer {
namespace {

constexpr auto PACK_FOLDER = "res/tenura/config/";

using TextTable = QMap<QString, QString>;

SourceError keyFault(const QString& path, const QString& key, const QString& fault) {
    return {path, "key \"" + key + "\" " + fault};
}

TextTable readTexts(const QString& path) {
    static const QRegularExpression LINE_END("\r?\n");
    TextTable texts;
    for (const QString& line : QString::fromUtf8(readFile(path)).split(LINE_END, Qt::SkipEmptyParts)) {
        if (line.startsWith("//"))
            continue;
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (value.isEmpty())
            throw keyFault(path, key, "has no value");
        if (value.contains("//"))
            throw keyFault(path, key, "holds \"//\", where the client would cut it");
        if (value.contains("}{"))
            throw keyFault(path, key, "has placeholders side by side, which the client reads as one");
        if (texts.contains(key))
            throw keyFault(path, key, "is given twice");
        texts[key] = value;
    }
    return texts;
}

std::set<QString> placeholders(const QString& value) {
    static const QRegularExpression PLACEHOLDER(R"(\{\w*\})");
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : PLACEHOLDER.globalMatch(value))
        found.insert(match.captured());
    return found;
}

void compare(const QString& path, const TextTable& texts, const TextTable& english) {
    for (const auto& [key, value] : english.asKeyValueRange()) {
        if (!texts.contains(key))
            throw keyFault(path, key, "is missing");
        if (placeholders(texts[key]) != placeholders(value))
            throw keyFault(path, key, "uses other placeholders than the English \"" + value + '"');
    }
    for (const QString& key : texts.keys()) {
        if (!english.contains(key))
            throw keyFault(path, key, "is not in the English table");
    }
}

/// The client knows only CR LF as a line's end, whatever an editor has made of the source.
QByteArray encode(const TextTable& texts) {
    QString lines;
    for (const auto& [key, value] : texts.asKeyValueRange())
        lines += key + '=' + value + "\r\n";
    return lines.toUtf8();
}

} // namespace

Files collectTexts(const QString& folder) {
    const TextTable english = readTexts(folder + "/texts_en_EN.cfg");
    Files files;
    for (const QString& path : findFiles(folder, "texts_*.cfg")) {
        const TextTable texts = readTexts(path);
        compare(path, texts, english);

        const QFileInfo table(path);
        const QString rules = table.baseName().replace("texts_", "rules_") + ".txt";
        files[PACK_FOLDER + table.fileName()] = encode(texts);
        files[PACK_FOLDER + rules] = readFile(folder + '/' + rules);
    }
    return files;
}

} // namespace packer
