#pragma once

#include "platform/display/Bitmap.h"
#include "platform/symbols/SymbolClip.h"
#include "ui/components/NodeRef.h"

namespace zoltary {

// A picture or symbol that is missing is an error that names it.

/// By its path in the resource pack, as "res/tenura/ui/lobby/header/vip.png".
std::shared_ptr<BitmapData> pictureData(std::string_view path);
std::shared_ptr<Bitmap> createPicture(std::string_view path);
std::shared_ptr<SymbolClip> createSymbol(std::string_view name);
/// Stretched to that size.
std::shared_ptr<SymbolClip> createSymbol(std::string_view name, double width, double height);

/// Runs the handler when the node is touched. A Bitmap is never touched itself: its parent is.
void onPress(NodeRef node, Handler handler, int priority = 0);
void offPress(NodeRef node, const Handler& handler);

/// Runs the handler after every change of language, once the labels have taken their new fonts and texts.
void onLocaleChange(Handler handler, int priority = 0);

/// Replaces the sprite's drawing with a veil over the whole screen, which takes every press that misses the
/// sprite's children.
void drawDimLayer(Sprite& window, double alpha);

} // namespace zoltary
