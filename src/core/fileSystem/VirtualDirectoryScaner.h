#pragma once

#include "core/external/io/ByteStream.h"
#include "core/fileSystem/Directory.h"
#include "core/ioc/ClassFwd.h"
#include "platform/time/Timer.h"

namespace zoltary {

/// Sends "progress" in bytes after each file, and "complete" when `map` is whole.
class IDirectoryScaner : public EventSource {
public:
    virtual void scan() = 0;

    std::string path;
    Link<Directory> directoryRoot;
    FileIndex map;
};

/// Reads the resource pack a few entries at a time, so that the preloader keeps moving.
/// A damaged pack is an uncaught error that names the file, and "complete" never comes.
class VirtualDirectoryScaner : public IDirectoryScaner {
public:
    static void describeClass(ClassBuilder<VirtualDirectoryScaner>& type);

    void scan() override;

private:
    void tick();
    void attempt(void (VirtualDirectoryScaner::*work)());
    void readMagic();
    void step();
    void readEntry();

    Bytes pack_;
    ByteSource source_{{}};
    int64_t pendingEntries_ = 0;
    bool hasFile_ = false;
    Timer timer_{Timer::Mode::Repeating, 20, {this, &VirtualDirectoryScaner::tick}};
};

} // namespace zoltary
