#pragma once

#include "gameui/gamefield/gamePopUps/GamePopup.h"

namespace zoltary {

class Bitmap;

/// A result that pays. OK is its only way out.
class PrizePopup : public GamePopup {
public:
    /// The amount is shown as it stands.
    void show(const std::string& winValue);

protected:
    PrizePopup(Look look, const char* hintKey) : GamePopup(look), hintKey_(hintKey) {}

    void createChildren() override;
    void layoutChildren() override;

private:
    const char* hintKey_;
    std::shared_ptr<Bitmap> moneyIcon_;
    std::shared_ptr<Label> infoText_;
    std::shared_ptr<Label> hintText_;
};

class WinGamePopup : public PrizePopup {
public:
    WinGamePopup() : PrizePopup({"winPopUpHeader", 0.6, 1.5}, "winGamePopUpHint") {}
};

class DrawGamePopup : public PrizePopup {
public:
    DrawGamePopup() : PrizePopup({"drawPopupHeader", 0.3, 1}, "drawPopupHint") {}
};

/// Who cancels it stays to watch the rest of the game.
class LoseGamePopup : public GamePopup {
public:
    LoseGamePopup() : GamePopup({"loseGamePopUpHeader", 0.3, 1}) {}

    void show() { onResize(); }

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::shared_ptr<Label> infoText_;
};

} // namespace zoltary
