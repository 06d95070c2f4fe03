/*
 * Trims a stored description and substitutes a marked placeholder when nothing is left.
 */
#include "projects/DetailTexts.h"

DetailLine BeschreibungLine(const QString &stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return {QStringLiteral("Keine Beschreibung vorhanden"), true};
    return {text, false};
}
