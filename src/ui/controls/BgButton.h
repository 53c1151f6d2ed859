#pragma once

#include "platform/display/Bitmap.h"
#include "ui/controls/Button.h"

#include <any>
#include <optional>

namespace zoltary {

/// A picture with a centred label, both from the style: "background", "textSize", "font", "textColor",
/// "disableTextColor" and "textAlign".
class BgButton : public Button {
public:
    explicit BgButton(std::shared_ptr<Style> style = nullptr, Caption label = "default")
        : Button(Sound::Click, std::move(style), 10), firstLabel_(std::move(label)) {}

    std::string label() const { return textField->text(); }
    /// The label is centred again at the next update.
    void setLabel(Caption label);
    bool disabled() const { return disabled_; }
    virtual void setDisabled(bool disabled);
    /// Takes its size from the new picture, at the scale of the old one.
    void setBackground(std::shared_ptr<BitmapData> picture);

    /// These stretch the picture.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double height() const override { return background->bitmapData() ? background->height() : height_; }

    void setTextSize(double size) { changeFormat({.size = size}); }
    std::optional<double> textSize() const { return format_.size; }
    void setFont(const std::string& font) { changeFormat({.font = font}); }
    void setTextColor(uint32_t color) { changeFormat({.color = color}); }
    void setTextAlign(const std::string& name) { changeFormat({.align = textAlignNamed(name)}); }

    const std::shared_ptr<Bitmap> background = make<Bitmap>();
    std::shared_ptr<BitmapData> backgroundPattern;
    uint32_t disableTextColor = 0;
    /// For the caller.
    std::any extraData;

protected:
    void buildStyleSheet() override;
    void createChildren() override;
    void updateDisplayList() override;
    void initialize() override { showPattern(); }
    void layoutChildren() override;

    std::shared_ptr<Label> textField;

private:
    void changeFormat(const TextFormat& changes);
    void showPattern();

    Caption firstLabel_;
    TextFormat format_;
    bool disabled_ = false;
};

} // namespace zoltary
