#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class SpriteButton;

/// The log tab and the chat tab of the game's text panel. The latter counts unread lines, and blinks while
/// there are any. Sends Event::CHANGE when the page changes.
class ChatTabs : public UIComponent {
public:
    enum class Page { Log, Chat };

    Page currentPage() const { return currentPage_; }
    /// Does nothing for the present page.
    void open(Page page);
    void countUnread();
    void update(const WorldStep& worldStep = {}) override;

    std::shared_ptr<SpriteButton> gameInfoTab;
    std::shared_ptr<SpriteButton> gameChatTab;

protected:
    void createChildren() override;

private:
    static constexpr int BLINK_FRAMES = 15;

    std::shared_ptr<SpriteButton> addTab(std::string_view labelKey, Page page);
    void showPlainLabel();
    void markCurrentPage();
    void blink();

    Page currentPage_ = Page::Log;
    int leftMessages_ = 0;
    int framesToToggle_ = BLINK_FRAMES;
    bool nextToggleTints_ = true;
};

} // namespace zoltary
