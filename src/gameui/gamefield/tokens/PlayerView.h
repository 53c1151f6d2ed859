#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Link.h"

namespace zoltary {

class Label;
class PlayerData;

/// A player's token and its movements. Its origin is its centre, so that it swells and shrinks in place.
class PlayerView : public Sprite {
public:
    static constexpr double SIZE = 20;

    /// Stands on the player's field.
    PlayerView(PlayerData& data, int index);

    double width() const override { return SIZE; }
    double height() const override { return SIZE; }

    /// Puts the token on the player's field.
    void place();
    /// Hides the token, and lets it appear as the last tiles of the deal-in land.
    void popIn();
    void stepTo(int field, Handler onArrived);
    /// Vanishes, and grows again on the player's field.
    void jump(Handler onMoved, Handler onArrived);
    /// Ends any of these where the token stands, at its full size.
    void stop();
    /// During a step or a jump.
    bool isMoving() const { return isMoving_; }

    /// Whether the two names would run into each other.
    bool crowds(const PlayerView& other) const;
    /// A crowded token shows only the first letter of the name.
    void setCrowded(bool isCrowded);

    const Link<PlayerData> data;
    /// The slot, which keeps the tokens on one field apart.
    const int index;

protected:
    void construct() override;

private:
    void showName(const std::string& name);
    Point placeOn(int field) const;
    /// Clears isMoving() before the handler runs.
    Handler ending(Handler onArrived);

    std::shared_ptr<Sprite> body_;
    std::shared_ptr<Label> name_;
    bool isCrowded_ = false;
    bool isMoving_ = false;
};

} // namespace zoltary
