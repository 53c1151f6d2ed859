/*
 * Cuts a stream that arrives in arbitrary pieces into frames, has each decoded by the packet
 * declared for its type, and passes the result to the router. Bytes gather in one buffer, where a
 * cursor marks the next frame; an unfinished frame waits for a later read().
 */
#include "core/net/DataReader.h"

#include "core/external/io/ByteStream.h"
#include "core/ioc/ClassBuilder.h"
#include "core/net/SocketDataEventRouter.h"
#include "platform/events/Errors.h"

#include <algorithm>

namespace zoltary {

void DataReader::describeClass(ClassBuilder<DataReader>& type) {
    type.property("eventRouter", &DataReader::eventRouter).operation("addPacket", &DataReader::addPacket);
}

DataReader::DataReader() {
    // Room to start with, not a limit.
    buffer_.reserve(100'000);
}

void DataReader::addPacket(Link<BytePacket> packet) {
    readers_.push_back(packet);
}

bool DataReader::read(std::span<const uint8_t> input) {
    buffer_.insert(buffer_.end(), input.begin(), input.end());
    while (buffer_.size() - cursor_ >= HEADER_SYZE) {
        const auto unread = std::span<const uint8_t>(buffer_).subspan(cursor_);
        ByteSource header(unread);
        const int32_t length = header.readInt();
        const int32_t type = header.readInt();
        // The length counts the header too, so 8 is a frame without a body and 7 is impossible.
        if (length < HEADER_SYZE || length > MAX_FRAME_SIZE) {
            reset();
            return false;
        }
        // With 20 bytes unread and a length of 24, all 20 stay for the next call.
        if (static_cast<size_t>(length) > unread.size())
            break;
        // Advanced before routing, so a frame that throws is not read again, and a reset() by a
        // listener leaves the cursor at 0.
        cursor_ += length;
        runGuarded([&] { route(unread.first(length), type); });
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + cursor_);
    cursor_ = 0;
    return true;
}

void DataReader::reset() {
    buffer_.clear();
    cursor_ = 0;
}

void DataReader::route(std::span<const uint8_t> frame, int32_t type) const {
    const auto found = std::find_if(readers_.rbegin(), readers_.rend(),
                                    [&](const auto& packet) { return packet && packet->type == type; });
    if (found == readers_.rend())
        return logDebug("no reader for " + std::to_string(type));
    ByteSource source(frame);
    (*found)->read(source);
    eventRouter->routeData(**found);
}

} // namespace zoltary
