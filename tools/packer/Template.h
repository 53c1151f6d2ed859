#pragma once

#include "Drawing.h"

namespace packer {

/// The drawing as one self-contained SVG document: parameters filled in, includes (which are relative to
/// `resources`) pasted, and pictograms embedded.
QString expand(const Drawing& drawing, const QString& resources);

/// The attributes written in one start tag.
Parameters attributesOf(const QString& tag);

/// The document's `<svg ...>` start tag.
QString rootTag(const QString& svg);

} // namespace packer
