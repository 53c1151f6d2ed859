/*
 * Adds an active flag to a component; an override has to call the base method to keep `isActive`
 * right.
 */
#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class AbstractSceneView : public UIComponent {
public:
    using UIComponent::UIComponent;

    virtual void activate() { isActive = true; }
    virtual void deactivate() { isActive = false; }

    bool isActive = false;
};

} // namespace zoltary
