#pragma once

#include <cstdint>
#include <string>

namespace zoltary {

/// What the special fields do, in the language in use.
class FieldsInfo {
public:
    static FieldsInfo& isntance();

    /// Empty for cities and transport fields.
    std::string getInfo(int32_t index) const;

private:
    FieldsInfo() = default;
};

} // namespace zoltary
