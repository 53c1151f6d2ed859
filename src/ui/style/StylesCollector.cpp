/*
 * Builds the shared styles in two steps and hands them out by name. The first use of instance()
 * makes the preloader's styles from the start files; currentStyles() adds the rest once the
 * resource pack can be read, since a style loads its "@" paths as it is filled. Derived styles are
 * copies, so their base has to be added first.
 */
#include "ui/style/StylesCollector.h"

namespace zoltary {

StylesCollector& StylesCollector::instance() {
    // The pointer is made once and not deleted, so the collector is still there while other static
    // objects are destroyed at exit.
    static auto& collector = *new std::shared_ptr(make<StylesCollector>());
    return *collector;
}

void StylesCollector::construct() {
    addStyle("preloadProgress",
             Style::of({"background=@background.png", "progress=@progress.png", "width=522"}));
    addStyle("logoStyle", Style::of({"background=@background.assets"}));
}

void StylesCollector::currentStyles() {
    addStyle("autorisation", Style::of({"frame=@res/textures/ui/frame.png"}));
    addStyle("standartScrollStyle", Style::of({"background=@res/textures/ui/scroll/background.png",
                                               "slider=@res/textures/ui/scroll/slider.png"}));
    addStyle("checkBoxStyle", Style::of({"normalView=@res/textures/ui/checkbox/normal.png",
                                         "selectedView=@res/textures/ui/checkbox/selected.png"}));
    deriveStyle("checkBoxWithLabelStyle", "checkBoxStyle", {"font=Verdana", "textColor=0x0"});
    addStyle("nickNameText",
             Style::of({"textSize=16", "font=Trebuchet MS Bold_v", "textColor=0xFFFFFF", "bold=true",
                        "gridFitType=subpixel", "antiAliasType=advanced", "autoSize=left"}));
    // Takes all of "nickNameText" but replaces its size of 16 with 12.
    deriveStyle("levelRankText", "nickNameText", {"textSize=12"});
    addStyle("endTurnButtonStyle",
             Style::of({"background=@res/tenura/ui/game/chat/endturnbutton_background.png", "textSize=13.5",
                        "font=Trebuchet MS Bold_v", "textColor=0xFFFFFF", "disableTextColor=0xA6A8AB",
                        "textAlign=center"}));
}

void StylesCollector::deriveStyle(const std::string& name, std::string_view base,
                                  const std::vector<std::string>& texts) {
    auto style = make<Style>();
    // The base is copied first, so that the style's own texts win. Later changes to the base do
    // not reach the copy. A base that was not added yet would be null here.
    style->overrideStyle(*getStyle(base));
    style->fillStyle(texts);
    addStyle(name, std::move(style));
}

void StylesCollector::addStyle(const std::string& name, std::shared_ptr<Style> style) {
    styles_.addItem(name, std::move(style));
}

// The caller gets the shared style itself and not a copy, so a change to it is seen by everyone
// who holds it.
std::shared_ptr<Style> StylesCollector::getStyle(std::string_view name) const {
    const auto* style = styles_.getItem(name);
    return style ? *style : nullptr;
}

} // namespace zoltary
