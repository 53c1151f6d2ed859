#pragma once

#include "core/broadcasting/AbstractEventBroadcaster.h"
#include "core/ioc/ClassFwd.h"

namespace zoltary {

class FileLoadingService;
class IDirectoryScaner;
class IFS;

/// Leads from the scan of the pack to its decoding, and broadcasts both as one fraction: a half each.
class ResourceManager : public AbstractEventBroadcaster {
public:
    static void describeClass(ClassBuilder<ResourceManager>& type);

    void initialize();

    Link<IDirectoryScaner> directoryScaner;
    Link<IFS> fileSystem;
    Link<FileLoadingService> fileLoadingService;

private:
    void startDecoding();
    void reportProgress(const ProgressBusEvent& stage, double start);
};

} // namespace zoltary
