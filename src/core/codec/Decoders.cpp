/*
 * Turns the raw bytes of a file into its content. The base decode() stores what convert() returns
 * and then sends "complete"; the deferred decoder puts that same step off to a later call. The
 * concrete decoders supply the conversion, and the text formats share textOf() for it.
 */
#include "core/codec/Decoders.h"

#include "core/datavalue/CFGFile.h"
#include "platform/display/BitmapData.h"
#include "platform/events/Errors.h"
#include "platform/symbols/AssetLibrary.h"
#include "platform/text/Utf.h"
#include "platform/time/Clock.h"

namespace zoltary {
namespace {

std::string textOf(const Bytes& bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // The mark is dropped only at the very start; anywhere else it stays in the text.
    const std::string text = repairUtf8(toText(bytes));
    return text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

} // namespace

void IDecoder::decode(const std::shared_ptr<FsFile>& file) {
    try {
        content_ = convert(file->nativeContent);
    } catch (const Error& error) {
        // The name is added here because convert() is given only the bytes. The error number is
        // carried over.
        throw Error(file->name + " " + error.what(), error.number());
    }
    dispatchEvent(Event::COMPLETE);
}

void DeferredDecoder::decode(const std::shared_ptr<FsFile>& file) {
    // Holds one file: a second call before the deferred step has run replaces the first.
    pending_ = file;
    callLater(0, {this, [this] {
                      // Nothing is pending if destroy() came first. The exchange clears the field
                      // before decoding, so a "complete" listener can hand in the next file
                      // without having it wiped.
                      if (pending_)
                          IDecoder::decode(std::exchange(pending_, nullptr));
                  }});
}

void DeferredDecoder::destroy() {
    pending_.reset();
    IDecoder::destroy();
}

std::shared_ptr<BitmapData> BitmapDecoder::output() const {
    // Gives null until a picture has been decoded, and again after destroy().
    const auto* picture = std::get_if<std::shared_ptr<BitmapData>>(&content());
    return picture ? *picture : nullptr;
}

void BitmapDecoder::decode(const std::shared_ptr<FsFile>& file) {
    source_ = file->name;
    DeferredDecoder::decode(file);
}

FileContent BitmapDecoder::convert(const Bytes& bytes) const {
    return BitmapData::decode(bytes, source_);
}

FileContent SWFDecoder::convert(const Bytes& bytes) const {
    logDebug("loading an asset library");
    return AssetLibrary::load(bytes);
}

FileContent TXTDecoder::convert(const Bytes& bytes) const {
    std::string text;
    // CR LF becomes LF, while a CR on its own stays: "a\r\nb" gives "a\nb".
    for (const char character : textOf(bytes)) {
        if (character == '\n' && text.ends_with('\r'))
            text.pop_back();
        text += character;
    }
    return text;
}

FileContent XMLDecoder::convert(const Bytes& bytes) const {
    return Xml::parse(textOf(bytes));
}

// The line ends are left as they are, because CFGFile splits at CR LF.
FileContent CFGDecoder::convert(const Bytes& bytes) const {
    return std::make_shared<CFGFile>(textOf(bytes));
}

} // namespace zoltary
