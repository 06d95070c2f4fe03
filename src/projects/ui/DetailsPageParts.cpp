#include "projects/ui/DetailsPageParts.h"

#include "controls/FormParts.h"
#include "controls/HouseLook.h"

#include <QLabel>

namespace DetailsPageParts {

void showLine(QLabel *aLabel, const DetailLine &aLine, QRgb aPlaceholderColour)
{
    aLabel->setText(aLine.Text);
    QFont font = aLabel->font();
    font.setItalic(aLine.Placeholder);
    aLabel->setFont(font);
    FormParts::setTextColour(aLabel, HouseLook::color(aLine.Placeholder ? aPlaceholderColour : HouseLook::Text));
}

} // namespace DetailsPageParts
