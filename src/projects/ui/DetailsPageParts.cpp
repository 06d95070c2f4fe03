/*
 * Puts one line of a record's details into a label and sets italics and colour on each call, so a
 * label reused for a real value loses its placeholder look.
 */
#include "projects/ui/DetailsPageParts.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"

#include <QLabel>

namespace DetailsPageParts {

void showLine(QLabel *label, const DetailLine &line, QRgb placeholderColour)
{
    label->setText(line.Text);
    QFont font = label->font();
    font.setItalic(line.Placeholder);
    label->setFont(font);
    FormParts::setTextColour(label, HouseLook::color(line.Placeholder ? placeholderColour : HouseLook::Text));
}

} // namespace DetailsPageParts
