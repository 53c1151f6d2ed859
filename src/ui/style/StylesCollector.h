#pragma once

#include "core/collections/SimpleMap.h"
#include "ui/style/Style.h"

namespace zoltary {

/// The named styles that screens share.
class StylesCollector : public Object {
public:
    /// The first use builds the preloader's two styles, so the start files have to be there.
    static StylesCollector& instance();

    void addStyle(const std::string& name, std::shared_ptr<Style> style);
    /// Null for a name that was never added.
    std::shared_ptr<Style> getStyle(std::string_view name) const;
    /// Adds the styles that need the resource pack.
    void currentStyles();

protected:
    void construct() override;

private:
    void deriveStyle(const std::string& name, std::string_view base, const std::vector<std::string>& texts);

    SimpleMap<std::shared_ptr<Style>> styles_;
};

} // namespace zoltary
