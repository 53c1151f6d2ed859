/*
 * Support shared by the packer tests: scratch source files, a fixture with an application object
 * and a matcher for errors.
 */
#pragma once

#include "Files.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace packer {

using SourceFiles = std::map<QString, QByteArray>;

/// A scratch "res" folder.
class Sources {
public:
    explicit Sources(const SourceFiles& files) {
        for (const auto& [name, content] : files)
            writeFile(folder_.filePath(name), content);
    }

    QString path(const QString& name = {}) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

/// Fonts, and so the SVG renderer, need an application object.
class PackerTest : public testing::Test {
    // QGuiApplication keeps a reference to the count and uses the arguments for as long as it
    // lives, so both must be declared before it.
    int count_ = 3;
    std::array<const char*, 3> arguments_{"packer-tests", "-platform", "offscreen"};
    QGuiApplication application_{count_, const_cast<char**>(arguments_.data())};
};

// The message must contain both texts, so an error that fails to name its file does not match.
inline auto failsWith(const std::string& file, const std::string& fault) {
    return testing::ThrowsMessage<std::runtime_error>(
        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(fault)));
}

} // namespace packer
