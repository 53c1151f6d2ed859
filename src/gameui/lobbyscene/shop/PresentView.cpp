/*
 * Draws the tile of a present, with a frame while the mouse is over it, and the small view of a
 * price in gold. A tile takes its picture from a store shared by all tiles, or else fetches and
 * decodes it and adds it there. Both ways end in showPicture(), which scales and places it. A
 * failed fetch or decoding is only logged, and the tile stays without a picture.
 */
#include "gameui/lobbyscene/shop/PresentView.h"

#include "gameui/lobbyscene/shop/ShopLook.h"
#include "platform/device/Settings.h"
#include "platform/events/Errors.h"
#include "platform/io/Fetch.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <map>

namespace zoltary {
namespace {

constexpr double CAPTION_HEIGHT = 26;
constexpr Rect PICTURE_AREA{1, 0, PresentView::WIDTH, PresentView::HEIGHT - CAPTION_HEIGHT};
constexpr double LARGEST_PICTURE = 96;

/// By present id, so that a grid that is built again does not blink.
std::map<int32_t, std::shared_ptr<BitmapData>>& fetchedPictures() {
    // Made on first use and deliberately not destroyed, so the order in which statics end at exit
    // does not matter.
    static auto& pictures = *new std::map<int32_t, std::shared_ptr<BitmapData>>;
    return pictures;
}

} // namespace

void PresentView::createChildren() {
    setSize(WIDTH, HEIGHT);
    // The picture takes no mouse events of its own, so they reach the tile as a whole.
    setMouseChildren(false);
    picture_ = addChild(make<Bitmap>());
    drawGround(false);
}

void PresentView::initialize() {
    addEventListener(ClickEvent::MouseOver, {this, [this] { drawGround(true); }});
    addEventListener(ClickEvent::MouseOut, {this, [this] { drawGround(false); }});

    if (const auto known = fetchedPictures().find(presentData.presentId); known != fetchedPictures().end())
        showPicture(known->second);
    else
        fetchPicture();
}

void PresentView::fetchPicture() {
    const auto giveUp = [](const std::string& reason) { logDebug("no picture of a present: " + reason); };
    const auto show = [this, giveUp](const Bytes& file) {
        try {
            showPicture(BitmapData::decode(file));
            // Reached only if decoding did not throw, so a bad file leaves no entry and a later
            // tile of the same present tries again.
            fetchedPictures()[presentData.presentId] = picture_->bitmapData();
        } catch (const Error& error) {
            giveUp(error.what());
        }
    };
    const std::string folder = Settings::instance().webServerBaseUrl + "/game01/presents/";
    fetchUrl(folder + std::to_string(presentData.presentId) + ".png", this, show, giveUp);
}

void PresentView::showPicture(std::shared_ptr<BitmapData> picture) {
    // The longer side is brought down to 96, and small pictures are not enlarged: 192 by 128 gets
    // a scale of 0.5, 64 by 48 stays at 1. The size has to be read before the next line moves the
    // picture away.
    picture_->setScale(std::min(1.0, LARGEST_PICTURE / std::max(picture->width(), picture->height())));
    picture_->setBitmapData(std::move(picture));
    placeIn(picture_, PICTURE_AREA, Anchor::BOTTOM);
}

// The old ground is cleared first, so that fills do not pile up. Without the frame the area is
// still filled, fully transparent, so that the mouse is noticed beside the picture too.
void PresentView::drawGround(bool isFramed) {
    if (isFramed)
        graphics().clear().fillRect(area(), {0xFFFFFF, 0.1}, {1, 0xFFFFFF, 0.6});
    else
        graphics().clear().fillRect(area(), {0, 0});
}

void PriceView::createChildren() {
    const auto coin = addChild(shopPicture("icons/gold"));
    coin->setX(1);
    const auto amount = addChild(fixedLabel(std::to_string(price_), 16, ShopColors::GOLD, textShadow()));
    placeRightOf(amount, coin, 2);
    setSize(amount->right(), coin->height());
}

} // namespace zoltary
