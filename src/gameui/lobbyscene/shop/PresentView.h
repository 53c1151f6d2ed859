#pragma once

#include "tenura/user/PresentData.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class Bitmap;

/// The tile of a present. Its picture comes from the web server; the strip under it is left for a caption.
class PresentView : public UIComponent {
public:
    static constexpr double WIDTH = 106;
    static constexpr double HEIGHT = 126;

    explicit PresentView(PresentData presentData) : presentData(std::move(presentData)) {}

    const PresentData presentData;

protected:
    void createChildren() override;
    void initialize() override;

private:
    void fetchPicture();
    void showPicture(std::shared_ptr<BitmapData> picture);
    void drawGround(bool isFramed);

    std::shared_ptr<Bitmap> picture_;
};

/// A coin and an amount of gold.
class PriceView : public UIComponent {
public:
    explicit PriceView(int32_t price) : price_(price) {}

protected:
    void createChildren() override;

private:
    int32_t price_;
};

} // namespace zoltary
