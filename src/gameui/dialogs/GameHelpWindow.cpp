/*
 * Shows the rules text in a scrolling page and loads it again whenever the language changes. The
 * text field is made in createChildren and filled from initialize on.
 */
#include "gameui/dialogs/GameHelpWindow.h"

#include "core/fileSystem/IFS.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/textengine/TLFTextField.h"

namespace zoltary {
namespace {

/// Clear of the rim, with the scroll bar under the close button.
constexpr Rect PAGE{28, 48, 652, 624};
constexpr double TEXT_MARGINS = 75;

} // namespace

const std::shared_ptr<GameHelpWindow>& GameHelpWindow::instance() {
    // The pointer is made on the heap and never deleted, so the window is not torn down among the
    // other statics at exit.
    static const auto& window = *new std::shared_ptr(make<GameHelpWindow>());
    return window;
}

void GameHelpWindow::createChildren() {
    setSize(702, 689);
    addChild(createSymbol("info_page_background"));
    rules_ = make<TLFTextField>(width() - TEXT_MARGINS);
    scrollContainer_ = addComponent(ScrollContainer::withStandardBar(PAGE.width, PAGE.height));
    scrollContainer_->setPosition(PAGE.x, PAGE.y);
    scrollContainer_->setContent(rules_);
    addCloseButton(*this);
}

void GameHelpWindow::initialize() {
    onLocaleChange({this, &GameHelpWindow::loadRules});
    // The listener only hears later changes, so the first text is loaded by hand.
    loadRules();
}

void GameHelpWindow::loadRules() {
    rules_->setText(vfs().text("res/tenura/config/rules_" + Texts::instance().currentLang() + ".txt"));
}

} // namespace zoltary
