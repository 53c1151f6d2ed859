#pragma once

#include <string>
#include <string_view>

namespace zoltary {

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

    /// Makes the folders on the way, and gives the file's path.
    std::string write(std::string_view name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

} // namespace zoltary
