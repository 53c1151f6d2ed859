/*
 * Fetches a resource pack and turns its run of entries into an index from path to file or
 * directory. Once the signature is checked, a timer drives tick(), which takes a few steps through
 * the bytes and hands control back. A count of entries still owed tells where the pack must end.
 * Parsing goes through attempt(), which stops the timer and puts the pack's path into the error.
 */
#include "core/fileSystem/VirtualDirectoryScaner.h"

#include "core/broadcasting/BusEvents.h"
#include "core/fileSystem/FsFile.h"
#include "core/ioc/ClassBuilder.h"
#include "core/utils/FlashVars.h"
#include "platform/events/Errors.h"
#include "platform/io/Fetch.h"

namespace zoltary {
namespace {

constexpr int ENTRIES_PER_TICK = 2;
constexpr int32_t DIRECTORY_KIND = 0;
constexpr int32_t FILE_KIND = 1;

} // namespace

void VirtualDirectoryScaner::describeClass(ClassBuilder<VirtualDirectoryScaner>& type) {
    type.property("path", &VirtualDirectoryScaner::path)
        .property("directoryRoot", &VirtualDirectoryScaner::directoryRoot);
}

void VirtualDirectoryScaner::scan() {
    fetchFile(
        path + "?" + FlashVars::version(), this,
        [this](const Bytes& bytes) {
            pack_ = bytes;
            source_ = ByteSource(pack_);
            attempt(&VirtualDirectoryScaner::readMagic);
            // One entry is owed at the start; each directory then adds its own children.
            pendingEntries_ = 1;
            timer_.start();
        },
        [this](const std::string& reason) { throw Error(path + " cannot be loaded: " + reason); });
}

void VirtualDirectoryScaner::tick() {
    for (int i = 0; i < ENTRIES_PER_TICK; ++i) {
        // Taken before the step, since the step that finds nothing pending is the one that checks
        // the end of the pack, and completion waits for it.
        const bool wasLast = pendingEntries_ == 0;
        attempt(&VirtualDirectoryScaner::step);
        if (wasLast) {
            timer_.stop();
            source_ = ByteSource({});
            pack_ = Bytes();
            return dispatchEvent(Event::COMPLETE);
        }
    }
}

void VirtualDirectoryScaner::attempt(void (VirtualDirectoryScaner::*work)()) {
    try {
        (this->*work)();
    } catch (const Error& error) {
        timer_.stop();
        throw Error(path + ": fs format is corupted (" + error.what() + ")");
    }
}

void VirtualDirectoryScaner::readMagic() {
    if (source_.readText() != "VFSFILE")
        throw Error("It is not a resource pack");
}

void VirtualDirectoryScaner::step() {
    if (pendingEntries_ > 0)
        return readEntry();
    if (source_.remaining() > 0)
        throw Error("Bytes follow the last entry");
    if (!hasFile_)
        throw Error("It holds no file");
}

void VirtualDirectoryScaner::readEntry() {
    const int32_t kind = source_.readInt();
    if (kind != DIRECTORY_KIND && kind != FILE_KIND)
        throw Error("An entry is of an unknown kind");
    const std::string name = source_.readText();
    const auto file = kind == FILE_KIND ? make<FsFile>(name) : nullptr;
    const auto entry = file ? std::shared_ptr<IFile>(file) : make<Directory>();
    entry->name = name;
    entry->path = source_.readText();
    entry->nativePath = source_.readText();

    // For a directory this is its count of children, for a file its length in bytes.
    const int32_t size = source_.readInt();
    if (size < 0)
        throw Error("An entry has a negative size");
    // With 1 pending, a directory of 3 leaves 1 + 3 - 1 = 3; a file after it leaves 2.
    pendingEntries_ += (file ? 0 : size) - 1;
    // The key loses the last character of the path, whatever it is: "a/b/" becomes "a/b".
    map.addItem(entry->path.substr(0, entry->path.size() - 1), entry);
    if (file) {
        const auto content = source_.readBytes(size);
        file->nativeContent.assign(content.begin(), content.end());
        hasFile_ = true;
        dispatchEvent(ProgressBusEvent(source_.position(), pack_.size()));
    }
}

} // namespace zoltary
