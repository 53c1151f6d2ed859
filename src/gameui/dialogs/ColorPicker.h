#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class BytePacket;
class ConnectionManager;
class UserDataManager;

/// The colour of the player's own chat lines. Only a VIP may change it; for anybody else it is greyed.
class ColorPicker : public UIComponent {
public:
    static void describeClass(ClassBuilder<ColorPicker>& type);

    ColorPicker(Link<UserDataManager> userDataManager, bool isFullScreen);

    uint32_t currentColor() const { return currentColor_; }

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> typingColorPacket;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void choose(int32_t index);
    void followUser();
    void drawSwatch(Sprite& swatch, uint32_t color) const;

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<Sprite> square_;
    /// A child only while it is open.
    std::shared_ptr<Sprite> column_;
    uint32_t currentColor_ = 0;
};

} // namespace zoltary
