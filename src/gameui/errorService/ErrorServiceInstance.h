#pragma once

#include "tenura/core/ErrorCodes.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// The layer of server errors. It puts itself straight on the stage, above every scene, and so works in
/// screen pixels. The error listener finds it once it is in the container.
class ErrorServiceInstance : public UIComponent, public IErrorService {
public:
    /// Pop-ups stack in the middle of the screen, each until its own button is pressed.
    void show(std::shared_ptr<UIComponent> popup);
    void showError(int32_t errorId, int32_t extraData) override;

protected:
    void initialize() override;
};

} // namespace zoltary
