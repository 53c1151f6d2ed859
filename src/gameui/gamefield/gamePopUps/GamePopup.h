#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class BgSpriteButton;
class BytePacket;
class ConnectionManager;
class Label;
class SpriteButton;

/// What the pop-ups that end the user's part in a game share: a box with a header and an OK button, over a
/// dimmed screen that takes every other touch.
class GamePopup : public UIComponent {
public:
    static void describeClass(ClassBuilder<GamePopup>& type);

    void close() { removeFromParent(); }

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> leaveGamePacket;

protected:
    struct Look {
        const char* headerKey;
        double dimming;
        double buttonScale;
    };

    static constexpr uint32_t TEXT_COLOR = 0x333333;

    explicit GamePopup(Look look) : look_(look) {}

    void createChildren() override;
    void layoutChildren() override;

    /// What OK does: to the lobby, unless overridden.
    virtual void confirm();
    /// A cancel button beside OK, and a close button.
    void addWaysOut();
    /// Centred lines, as wide as the box allows.
    std::shared_ptr<Label> addParagraph(std::string_view key, double size, double maxHeight);
    /// Between the header and the buttons.
    Rect body() const;
    void sendLeavePacket();

    std::shared_ptr<Label> headerText_;

private:
    void addButton(const char* symbol, std::string_view key, Handler handler);

    Look look_;
    std::vector<std::shared_ptr<SpriteButton>> buttons_;
};

} // namespace zoltary
