/*
 * Gives display tests a stage of 200 by 150 and the means to build boxes, tap, read single pixels
 * and note events. The notes gather in order of arrival until takeSeen hands them over and leaves
 * the list empty.
 */
#pragma once

#include "platform/device/Device.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace zoltary {

// Lets a failed comparison print a rectangle as "10,5 8x6" instead of its raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

class StageTest : public PlatformTest {
protected:
    StageTest() {
        Device::instance().platform = Device::Platform::Desktop;
        stage.resize({200, 150});
    }

    static std::shared_ptr<Sprite> box(const Rect& place, uint32_t color = 0xFF0000) {
        auto sprite = make<Sprite>();
        sprite->graphics().fillRect({0, 0, place.width, place.height}, color);
        sprite->setPosition(place.x, place.y);
        return sprite;
    }

    /// Notes each of these events that reaches the source as "name:type".
    void watch(EventSource& source, const std::string& name, std::vector<std::string_view> types) {
        // The listener copies the type as a view, so the text behind it must outlive the listener.
        for (const std::string_view type : types)
            source.addEventListener(type,
                                    {this, [=, this] { seen_.push_back(name + ":" + std::string(type)); }});
    }

    std::vector<std::string> takeSeen() { return std::exchange(seen_, {}); }

    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    uint32_t pixelAt(double x, double y) { return stage.snapshot()->pixelAt(x, y); }

    Stage& stage = Stage::instance();

private:
    std::vector<std::string> seen_;
};

} // namespace zoltary
