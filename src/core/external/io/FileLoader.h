#pragma once

#include "platform/events/EventSource.h"
#include "platform/io/Bytes.h"

#include <optional>

namespace zoltary {

/// Loads nothing, so that every file is decoded from the bytes that the pack gave it.
/// A configuration may name a subclass that finds other bytes.
class FileLoader : public EventSource {
public:
    virtual void load(const std::string& /*path*/) { dispatchEvent(Event::COMPLETE); }

    std::optional<Bytes> data;
};

} // namespace zoltary
