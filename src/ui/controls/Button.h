#pragma once

#include "ui/components/UIComponent.h"
#include "ui/text/Label.h"

namespace zoltary {

/// What all buttons share. A button raises no event of its own: subscribe to it with onPress().
class Button : public UIComponent {
public:
    /// Lays out at once; for after the background was scaled.
    void relayout() { onResize(); }
    void setMouseInteraction(bool enabled) override;

protected:
    enum class Sound { Click, None };

    /// `hoverIntensity` is that of the pointer's effect, which shows nothing on a phone.
    explicit Button(Sound sound, std::shared_ptr<Style> style = nullptr, int32_t hoverIntensity = 15)
        : UIComponent(std::move(style)), sound_(sound), hoverIntensity_(hoverIntensity) {}

    static TextFormat defaultTextStyle() { return boldFormat(12, 0x000000); }
    /// How wide a label may grow on a face of that width before it shrinks.
    static double labelRoom(double faceWidth) { return faceWidth * 0.94; }

    void construct() override;

private:
    Sound sound_;
    int32_t hoverIntensity_;
};

} // namespace zoltary
