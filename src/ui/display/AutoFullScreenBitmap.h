#pragma once

#include "core/fileSystem/IFS.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zoltary {

/// Of a picture that exists in two resolutions, the higher one at two thirds of its size.
class AutoFullScreenBitmap : public Sprite {
public:
    AutoFullScreenBitmap(std::string_view /*standartPath*/, std::string_view hdPath, const IFS& vfs)
        : viewBitmap(make<Bitmap>(vfs.picture(hdPath))) {}

    const std::shared_ptr<Bitmap> viewBitmap;

protected:
    void construct() override { addChild(viewBitmap)->setScale(2.0 / 3); }
};

} // namespace zoltary
