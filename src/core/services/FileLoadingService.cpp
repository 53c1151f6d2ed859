/*
 * Flattens directories into a queue of files, loads each one and hands its content to the decoder
 * factory. A slot is taken when a load starts and given back when the factory reports a file done,
 * so the limit spans loading and decoding together. Each finished file lets the next one start,
 * and the last one ends the run.
 */
#include "core/services/FileLoadingService.h"

#include "core/codec/FileDecoderFactory.h"
#include "core/external/io/FileLoader.h"
#include "core/fileSystem/Directory.h"
#include "core/ioc/ClassRegistry.h"
#include "core/utils/Delegate.h"
#include "platform/events/Errors.h"

namespace zoltary {

void FileLoadingService::describeClass(ClassBuilder<FileLoadingService>& type) {
    type.property("fileDecoderFactory", &FileLoadingService::fileDecoderFactory)
        .property("fileLoadingManager", &FileLoadingService::fileLoadingManager)
        .property("loadingQuee", &FileLoadingService::loadingQuee)
        .operation("onFileAdded", &FileLoadingService::onFileAdded);
}

void FileLoadingService::loadFromMap(const FileIndex& index) {
    for (const auto& [path, entry] : index.map)
        collect(entry);
    // A configured 0 or less becomes 1, since without a slot nothing would start.
    begin(std::max(1, loadingQuee));
}

void FileLoadingService::loadFiles(const Directory& directory) {
    for (const std::string& name : directory.keyList())
        collect(*directory.getItem(name));
    // One slot for each file, so none waits for another.
    begin(waiting_.size());
}

// Walks directories depth first. An entry that is neither a directory nor an FsFile is skipped.
void FileLoadingService::collect(const std::shared_ptr<IFile>& entry) {
    if (const auto* directory = dynamic_cast<const Directory*>(entry.get())) {
        for (const std::string& name : directory->keyList())
            collect(*directory->getItem(name));
    } else if (auto file = std::dynamic_pointer_cast<FsFile>(entry)) {
        waiting_.push_back(std::move(file));
    }
}

void FileLoadingService::begin(size_t atOnce) {
    fileDecoderFactory->addEventListener(Event::COMPLETE, {this, &FileLoadingService::onDecoded});
    total_ = waiting_.size();
    decoded_ = 0;
    freeSlots_ = atOnce;
    startWaiting();
}

// Texts complete inside the call that starts them; the flag turns that recursion into this loop.
void FileLoadingService::startWaiting() {
    // An inner call returns here, and the outer loop sees the freed slot on its next turn.
    if (isStarting_)
        return;
    isStarting_ = true;
    while (freeSlots_ > 0 && !waiting_.empty()) {
        const auto file = std::move(waiting_.front());
        waiting_.pop_front();
        // Taken before load(), which may finish the file and return the slot before it comes back.
        --freeSlots_;
        // An exception that escaped here would leave isStarting_ set and block later starts.
        runGuarded([&] { load(file); });
    }
    isStarting_ = false;
}

void FileLoadingService::load(const std::shared_ptr<FsFile>& file) {
    const auto loader = share(*linkAs<FileLoader>(ClassFactory::createClass(fileLoadingManager).get()));
    // Holds the loader while it works, until onLoaded() removes it.
    loaders_.push_back(loader);
    loader->addEventListener(Event::COMPLETE, Delegate::create(this, &FileLoadingService::onLoaded, file));
    loader->load(file->nativePath);
}

void FileLoadingService::onLoaded(const Event& event, std::shared_ptr<FsFile> file) {
    auto& loader = static_cast<FileLoader&>(*event.target());
    if (loader.data)
        file->nativeContent = std::move(*loader.data);
    // May drop the last reference, so the loader must not be used below.
    std::erase(loaders_, share(loader));
    fileDecoderFactory->decode(file);
}

void FileLoadingService::onDecoded() {
    ++freeSlots_;
    if (++decoded_ == total_)
        return dispatchEvent(Event::COMPLETE);
    // Four files give 1 of 3, 2 of 3 and 3 of 3; the fourth is announced by "complete" alone.
    dispatchEvent(ProgressBusEvent(decoded_, total_ - 1));
    startWaiting();
}

} // namespace zoltary
