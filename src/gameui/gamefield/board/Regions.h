#pragma once

#include "platform/text/TextFormat.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// A text with one character under the other.
class HorisontalText : public Sprite {
public:
    void show(const std::string& text, const TextFormat& format);
};

/// The names of Turkey's regions inside the ring of fields, the same in every language. It stands at the
/// origin of the game screen.
class Regions : public UIComponent {
protected:
    void createChildren() override;
};

} // namespace zoltary
