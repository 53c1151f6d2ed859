#pragma once

#include "core/collections/Iterable.h"
#include "ui/style/Style.h"

namespace zoltary {

/// A component's bindings from style keys to its members, in the order in which they are applied.
class StyleSheet {
public:
    void bindStyle(const std::string& styleKey, StyleBinding fieldToBind);

    const Iterable<StyleBinding>& styles() const { return styles_; }

private:
    Iterable<StyleBinding> styles_;
};

} // namespace zoltary
