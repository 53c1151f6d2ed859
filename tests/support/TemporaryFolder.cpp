/*
 * Makes a folder with a unique name in the system's temporary directory, and reads and writes
 * files in it for tests.
 */
#include "support/TemporaryFolder.h"

#include "platform/events/Errors.h"
#include "platform/io/Files.h"

#include <cstdlib>
#include <filesystem>

namespace zoltary {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "zoltary-test-XXXXXX") {
    // mkdtemp() replaces the X's in place, so `path_` holds the real name afterwards.
    if (!mkdtemp(path_.data()))
        throw Error("Cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // This overload reports errors instead of throwing, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const {
    const std::filesystem::path path = file(name);
    std::filesystem::create_directories(path.parent_path());
    if (!writePrivateFile(path, toBytes(content)))
        throw Error("Cannot write " + path.string());
    return path;
}

std::string TemporaryFolder::read(std::string_view name) const {
    return toText(readWholeFile(file(name)).value_or(Bytes()));
}

} // namespace zoltary
