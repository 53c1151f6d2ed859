#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// One refusal by the server, shown by its name and its extra value.
class ErrorPopUp : public UIComponent {
public:
    ErrorPopUp(int32_t errorId, int32_t extraData) : errorId_(errorId), extraData_(extraData) {}

protected:
    void createChildren() override;

private:
    int32_t errorId_;
    int32_t extraData_;
};

} // namespace zoltary
