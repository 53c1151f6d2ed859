/*
 * When the scanner completes, its index goes to the file system and then to the loading service.
 * initialize() only subscribes to the scanner, so it has to run before the scan reports anything.
 * COMPLETE goes out only once the loading service has completed.
 */
#include "core/fileSystem/ResourceManager.h"

#include "core/fileSystem/LocalFileSystem.h"
#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "core/ioc/ClassBuilder.h"
#include "core/services/FileLoadingService.h"
#include "core/utils/Delegate.h"

namespace zoltary {

void ResourceManager::describeClass(ClassBuilder<ResourceManager>& type) {
    type.injected(&ResourceManager::directoryScaner)
        .injected(&ResourceManager::fileSystem)
        .injected(&ResourceManager::fileLoadingService)
        .operation("initialize", &ResourceManager::initialize);
}

void ResourceManager::initialize() {
    directoryScaner->addEventListener(Event::PROGRESS,
                                      Delegate::create(this, &ResourceManager::reportProgress, 0.0));
    directoryScaner->addEventListener(Event::COMPLETE, {this, &ResourceManager::startDecoding});
}

void ResourceManager::startDecoding() {
    // The file system has to be a LocalFileSystem; for any other class the cast throws
    // std::bad_cast.
    dynamic_cast<LocalFileSystem&>(*fileSystem).directoriesMap = directoryScaner->map;
    fileLoadingService->addEventListener(Event::PROGRESS,
                                         Delegate::create(this, &ResourceManager::reportProgress, 0.5));
    fileLoadingService->addEventListener(Event::COMPLETE,
                                         {this, [this] { broadcast(BusEvent(Event::COMPLETE)); }});
    fileLoadingService->loadFromMap(directoryScaner->map);
}

void ResourceManager::reportProgress(const ProgressBusEvent& stage, double start) {
    // With start 0.5, a stage at 30 of 120 gives 0.5 + 0.25 / 2 = 0.625.
    broadcast(ProgressBusEvent(start + stage.loaded / stage.total / 2, 1));
}

} // namespace zoltary
