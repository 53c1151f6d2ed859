#pragma once

#include "platform/display/Bitmap.h"
#include "ui/user/LetterIcon.h"
#include "ui/user/PlayerStatusPanel.h"

namespace zoltary {

/// A user's picture with the VIP frame, the status icons and the sign of unread messages. The photo shows in
/// an update, so add the widget with addComponent(). Presses on its parts bubble up to it.
class PlayerAvatarView : public UIComponent {
public:
    static constexpr double PHOTO_SIZE = 88;

    void show(std::shared_ptr<UserData> user, bool isShowStatus, bool isShowLetterBox, bool noBorder = false);
    void update(const WorldStep& worldStep = {}) override;
    void destroy() override;

    std::shared_ptr<UserData> userData;
    std::shared_ptr<UIComponent> avatar;
    std::shared_ptr<Bitmap> photo;
    std::shared_ptr<Bitmap> vipFrame;
    std::shared_ptr<PlayerStatusPanel> playerStatusPanel;
    std::shared_ptr<LetterIcon> letterBox;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void refreshFrame();
    void checkLetterIcon();

    bool isShowLetterBox_ = false;
    bool noBorder_ = false;
};

} // namespace zoltary
