#pragma once

#include "projects/DetailTexts.h"

#include <QColor>

class QLabel;

// What the details pages of the projects overview show of a record.
namespace DetailsPageParts {

// Regular #222222, or the placeholder in italics of placeholderColour.
void showLine(QLabel *label, const DetailLine &line, QRgb placeholderColour);

} // namespace DetailsPageParts
