/*
 * Stores each binding under its style key, for later application.
 */
#include "ui/style/StyleSheet.h"

namespace zoltary {

void StyleSheet::bindStyle(const std::string& styleKey, StyleBinding fieldToBind) {
    styles_.addItem(styleKey, std::move(fieldToBind));
}

} // namespace zoltary
