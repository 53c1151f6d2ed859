#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// The desktop mode's bar of two switches: full screen and sound.
class SettingsMini : public UIComponent {
protected:
    void createChildren() override;
};

} // namespace zoltary
