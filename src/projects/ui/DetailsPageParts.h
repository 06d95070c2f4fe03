#pragma once

#include "projects/DetailTexts.h"

#include <QColor>

class QLabel;

// What the details pages of the projects overview show of a record.
namespace DetailsPageParts {

// Regular #222222, or the placeholder in italics of aPlaceholderColour.
void showLine(QLabel *aLabel, const DetailLine &aLine, QRgb aPlaceholderColour);

} // namespace DetailsPageParts
