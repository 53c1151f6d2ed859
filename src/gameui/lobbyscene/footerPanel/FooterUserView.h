#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Bitmap;
class Label;
class UserData;

/// A badge with a user's level.
class FooterLevelIcon : public UIComponent {
public:
    void show(const UserData& user);
    void clear();

protected:
    void createChildren() override;

private:
    std::shared_ptr<Label> level_;
};

/// One player of a top list. It follows the user's record for as long as it shows it.
class FooterUserView : public UIComponent {
public:
    /// Null hides the slot.
    void show(std::shared_ptr<UserData> user);
    const std::shared_ptr<UserData>& user() const { return user_; }

    void update(const WorldStep& worldStep = {}) override;

protected:
    void createChildren() override;

private:
    void fill();
    void showPhoto();

    std::shared_ptr<UserData> user_;
    std::shared_ptr<Bitmap> photo_;
    std::shared_ptr<Bitmap> frame_;
    std::shared_ptr<Bitmap> vipFrame_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<FooterLevelIcon> levelIcon_;
};

} // namespace zoltary
