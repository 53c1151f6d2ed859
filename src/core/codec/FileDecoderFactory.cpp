/*
 * Chooses a decoder by extension, keeps it in running_ until it completes, and copies its result
 * into the file. Pictures and asset libraries finish in a later call, so several files can be
 * under way at once; currentFile is therefore set again on completion.
 */
#include "core/codec/FileDecoderFactory.h"

#include "core/utils/Delegate.h"

namespace zoltary {
namespace {

std::shared_ptr<IDecoder> decoderFor(std::string_view extension) {
    if (extension == "png" || extension == "jpg")
        return make<BitmapDecoder>();
    if (extension == "txt")
        return make<TXTDecoder>();
    if (extension == "xml")
        return make<XMLDecoder>();
    if (extension == "cfg")
        return make<CFGDecoder>();
    if (extension == "assets")
        return make<SWFDecoder>();
    // Other extensions complete too, with empty content. The comparison is exact, so "PNG" would
    // end here.
    return make<FakeDecoder>();
}

} // namespace

void FileDecoderFactory::decode(const std::shared_ptr<FsFile>& file) {
    currentFile = file;
    // A copy of the pointer, not a reference: a text decoder completes within decode(), and
    // onDecoded() then erases its entry.
    const auto decoder = running_.emplace_back(decoderFor(file->extension));
    decoder->addEventListener(Event::COMPLETE, Delegate::create(this, &FileDecoderFactory::onDecoded, file));
    decoder->decode(file);
}

void FileDecoderFactory::onDecoded(const Event& event, std::shared_ptr<FsFile> file) {
    // Keeps the decoder alive once running_ has let go of it, since its content is read
    // afterwards.
    const auto decoder = share(static_cast<IDecoder&>(*event.target()));
    std::erase(running_, decoder);
    file->content = decoder->content();
    decoder->destroy();
    currentFile = std::move(file);
    dispatchEvent(Event::COMPLETE);
}

} // namespace zoltary
