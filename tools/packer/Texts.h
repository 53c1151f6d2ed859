#pragma once

#include "Formats.h"

namespace packer {

/// The text table and the rules of every language in `folder`, as entries of the pack. Throws, naming file
/// and key, when a table differs from the English one in its keys or placeholders, or holds a value that the
/// client would misread.
Files collectTexts(const QString& folder);

} // namespace packer
