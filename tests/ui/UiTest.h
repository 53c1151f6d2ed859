#pragma once

#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "support/FakeAudio.h"
#include "support/PlatformTest.h"
#include "ui/Toolkit.h"

#include <gmock/gmock.h>

namespace zoltary {

/// A phone with the resource pack loaded and an empty root component on the stage, one pixel to the unit.
class UiTest : public PlatformTest {
protected:
    UiTest();
    ~UiTest() override;

    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> component, Point place = {100, 100}) {
        component->DisplayNode::setPosition(place);
        return root->addComponent(std::move(component));
    }

    void tap(Point point);
    void tap(NodeRef node) { tap(node->boundsIn(stage).centre()); }
    void update(int times = 1);
    /// Adds the type of each such event to `log`.
    void watch(NodeRef source, const std::vector<std::string_view>& types);
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    FakeAudio audio;
    Stage& stage = Stage::instance();
    const std::shared_ptr<UIComponent> root = make<UIComponent>();
    std::vector<std::string> log;

private:
    void loadResources();

    TemporaryFolder applicationFolder_;
};

} // namespace zoltary
