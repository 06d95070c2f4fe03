#include "projects/DetailTexts.h"

DetailLine BeschreibungLine(const QString &aStored)
{
    const QString text = aStored.trimmed();
    if (text.isEmpty())
        return {QStringLiteral("Keine Beschreibung vorhanden"), true};
    return {text, false};
}
