/*
 * Shows one fixed message in the middle of the scene's square. The scene only makes the view, and
 * the view builds its text once and has nothing to update.
 */
#include "gameui/connectionError/ConnectionErrorScene.h"

#include "core/utils/DefaultDimension.h"
#include "platform/text/TextField.h"
#include "ui/components/Placement.h"
#include "ui/text/Font.h"

namespace zoltary {

void ConnectionErrorScene::initialize() {
    sceneView = make<ConnectionErrorSceneView>();
}

// The text is fixed, since the connection may fail before any language is loaded.
void ConnectionErrorSceneView::createChildren() {
    // The line breaks are part of the string, since no wrapping is set here; the alignment centres
    // the three lines on one another.
    const TextFormat format = boldFormat(18, 0xFFFFFF).with({.align = TextAlign::Center});
    const auto message = addChild(make<TextField>("Malesef bağlanamadın. Lütfen canım sayfayı\n"
                                                  "yenilermisin, ya da daha sonra tekrar\n"
                                                  "deniyebilirsin",
                                                  format));
    centreIn(message, DefaultDimension::SQUARE);
}

} // namespace zoltary
