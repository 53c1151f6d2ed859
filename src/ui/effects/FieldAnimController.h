#pragma once

#include "platform/symbols/SymbolClip.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// The running border around a field: one frame per update, until it leaves its parent after `countMax`
/// loops.
class FieldAnimController : public UIComponent {
public:
    explicit FieldAnimController(bool isRotate, int32_t countMax = 4)
        : isRotate_(isRotate), countMax_(countMax) {}

    void update(const WorldStep& worldStep = {}) override;

    std::shared_ptr<SymbolClip> anim;

protected:
    void createChildren() override;

private:
    bool isRotate_;
    int32_t countMax_;
    int32_t count_ = 0;
};

} // namespace zoltary
