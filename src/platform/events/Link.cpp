/*
 * Throws the error for following an absent link: "Absent Field" for a Link<Field>.
 */
#include "platform/events/Link.h"

#include "platform/events/Errors.h"

namespace zoltary {

void throwAbsent(const std::type_info& type) {
    throw Error("Absent " + simpleTypeName(type));
}

} // namespace zoltary
