#include "Build.h"
#include "Files.h"
#include "Picture.h"
#include "Preview.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

constexpr auto USAGE = R"(Builds the client's resources from their sources.

  build RES OUT            writes the pack and the loose pictures made from the folder RES into OUT
  music RES OUT            writes the music made from the folder RES into OUT
  preview OUT.png PATH...  draws SVG files, or folders of them, on one labelled sheet)";

void writeAll(const QString& folder, const packer::Files& files) {
    for (const auto& [path, bytes] : files)
        packer::writeFile(folder + '/' + path, bytes);
}

} // namespace

int main(int argc, char** argv) {
    using namespace packer;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(USAGE);
    options.addHelpOption();
    options.addPositionalArgument("command", "One of the commands above, with its arguments.");
    options.addOption({"ground", "The colour of the sheet.", "colour", "#003B4E"});
    options.addOption({"scale", "The sheet's pixels per design unit.", "number", "1.42"});
    options.process(application);
    const QStringList words = options.positionalArguments();

    try {
        if (words.size() == 3 && words[0] == "build") {
            writeAll(words[2], buildResources(words[1]));
        } else if (words.size() == 3 && words[0] == "music") {
            writeAll(words[2], buildMusic(words[1]));
        } else if (words.size() >= 3 && words[0] == "preview") {
            const QColor ground(options.value("ground"));
            const QImage sheet = contactSheet(words.mid(2), ground, options.value("scale").toDouble());
            writeFile(words[1], encodeImage(sheet, "png"));
        } else {
            options.showHelp(EXIT_FAILURE);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
