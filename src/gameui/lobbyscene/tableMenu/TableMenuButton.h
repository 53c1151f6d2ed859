#pragma once

#include "ui/controls/SpriteButton.h"

namespace zoltary {

class Bitmap;

/// A stake tab. Its left end lies under the tab before it.
class TableMenuButton : public SpriteButton {
public:
    TableMenuButton(const std::string& label, bool isShowIcon);

    bool selected() const { return selected_; }
    void setSelected(bool selected);

    /// Centres the label and the icon between these two, which bound what is seen of the tab.
    void setFace(double left, double right);

protected:
    void initialize() override;
    void layoutChildren() override;

private:
    bool isShowIcon_;
    bool selected_ = false;
    double faceLeft_ = 0;
    double faceRight_ = 0;
    std::shared_ptr<Bitmap> icon_;
};

} // namespace zoltary
