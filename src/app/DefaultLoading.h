#pragma once

#include "platform/display/Sprite.h"

namespace zoltary {

class TextField;

/// The dots in the middle of the screen that show the client is starting.
class DefaultLoading : public Sprite {
protected:
    void construct() override;

private:
    void step();

    std::shared_ptr<TextField> label_;
    int frame_ = 0;
};

} // namespace zoltary
