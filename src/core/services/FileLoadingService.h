#pragma once

#include "core/broadcasting/BusEvents.h"
#include "core/fileSystem/FsFile.h"
#include "core/ioc/ClassFwd.h"
#include "core/services/IService.h"

#include <deque>

namespace zoltary {

class FileDecoderFactory;
class FileLoader;

class FileEvent : public BusEvent {
public:
    static constexpr std::string_view FILE_ADDED = "fileAdded";

    explicit FileEvent(std::shared_ptr<FsFile> fileInfo)
        : BusEvent(FILE_ADDED), fileInfo(std::move(fileInfo)) {}

    std::shared_ptr<FsFile> fileInfo;
};

class IFileService : public IService {
public:
    /// Starts every file under the directory at once.
    virtual void loadFiles(const Directory& directory) = 0;
};

/// Has files decoded. Sends "progress" after each but the last, and then "complete".
class FileLoadingService : public IFileService {
public:
    static void describeClass(ClassBuilder<FileLoadingService>& type);

    /// Decodes the files of the index, `loadingQuee` at a time.
    void loadFromMap(const FileIndex& index);
    void loadFiles(const Directory& directory) override;
    void onFileAdded(const FileEvent& event) { load(event.fileInfo); }

    Link<FileDecoderFactory> fileDecoderFactory;
    /// The class name of the loader.
    std::string fileLoadingManager = "core.external.io.FileLoader";
    int32_t loadingQuee = 3;

private:
    void collect(const std::shared_ptr<IFile>& entry);
    void begin(size_t atOnce);
    void startWaiting();
    void load(const std::shared_ptr<FsFile>& file);
    void onLoaded(const Event& event, std::shared_ptr<FsFile> file);
    void onDecoded();

    std::deque<std::shared_ptr<FsFile>> waiting_;
    std::vector<std::shared_ptr<FileLoader>> loaders_;
    size_t total_ = 0;
    size_t decoded_ = 0;
    size_t freeSlots_ = 0;
    bool isStarting_ = false;
};

} // namespace zoltary
